#pragma once

#include "platform/value/Value.h"

namespace qor::standin {

struct Table {
    Id positionId = 0;
    Id placeId = 0;
    QString name; ///< With its room, as the terminal is told: "T1 [Terrace]".
};

/// An open order that the register holds.
struct StoredOrder {
    Id invoiceId = 0;
    Id positionId = 0; ///< A table's, or one made up for an order that was saved under a name.
    QString name;
    Id userId = 0;
    Id customerId = 0;
    QString timestamp;
    QString localName;
    QString localTimestamp;
    /// The rows of the "PositionArticles" reply. Add-ons and modifiers are rows too, whose comment is the
    /// invoice_article_id of their line.
    Values rows;

    /// The sum of the rows, time-billed ones counted up to now.
    double total() const;
    double quantityOf(Id articleId) const;
    /// Its name, or the one that the terminal showed where it was saved without any.
    QString title() const;
};

/// Everything that a register knows. The lists hold the records as they go over the wire; they are handles,
/// so a copy of a venue shares them.
struct Venue {
    QString name;
    QString registerId; ///< Told to the terminal as server_IUID.
    int serverVersion = 7;

    List settings; ///< The reply adds the register's id and version to the last record.
    List users; ///< A user whose work_time is false has not clocked in.
    List permissions;
    List articles;
    List articlesTop;
    List groups;
    List comments;
    List art2art;
    List walks;
    List payments;
    List printers;
    List rainbow;
    List clients;
    List places;
    List graphicalTables;

    std::vector<Table> tables;
    std::vector<StoredOrder> orders;

    Id nextInvoiceId = 801;
    Id nextRowId = 5001;
    Id nextPositionId = 100001;

    /// Each gives the list's own record, so that it can be changed in place; an empty one for an unknown id.
    Record article(Id articleId) const;
    Record user(Id userId) const;
    Record customer(Id customerId) const;
    Record payment(Id paymentMethodId) const;

    /// Each gives null where there is none. The pointer lasts until an order is added or removed.
    const Table *table(Id positionId) const;
    StoredOrder *order(Id invoiceId);
    StoredOrder *orderOn(Id positionId);

    void removeOrder(Id invoiceId);
    void setPermission(Id userId, const QString &function, double accessType);
};

/// A line of an order that is rung up at the register itself.
struct NewLine {
    Id articleId = 0;
    double quantity = 1;
    std::vector<Id> extras; ///< The article ids of its add-ons and its modifier.
    QString comment;
    double discount = 0;
};

struct NewOrder {
    Id tableId = 0;
    Id userId = 0;
    std::vector<NewLine> lines;
    Id customerId = 0;
    int minutesAgo = 0;
    QString name; ///< For an order without a table.
};

/// Rings an order up at the register, without a kitchen ticket, and gives its invoice id.
Id placeOrder(Venue &venue, const NewOrder &order);

} // namespace qor::standin
