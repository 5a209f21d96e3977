#pragma once

#include "platform/value/Value.h"

namespace qor::standin {

/// What the kitchen was told by one request.
struct Ticket {
    QString table;
    Id userId = 0;
    /// The entries of articles_changed as they were sent, without those whose qty is 0.
    Values lines;
};

struct Invoice {
    int number = 0;
    Id orderId = 0; ///< The stored order that was paid, wholly or in part; 0 for a local one.
    Id userId = 0;
    Id customerId = 0;
    Id paymentId = 0;
    double amount = 0; ///< The request's price_f, to the cent.
    Values lines; ///< The request's articles as they were sent.
    QString receipt;
    QString qrCode;
};

/// What a kitchen station needs in order to tell the waiter that an order is ready.
struct SavedOrder {
    Id invoiceId = 0;
    QString table;
    QString deviceId; ///< The terminal that saved it.
    Id userId = 0;
    QString userName;
    Values lines; ///< Those of its kitchen ticket; none when nothing changed.
};

} // namespace qor::standin
