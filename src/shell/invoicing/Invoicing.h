#pragma once

#include "platform/value/Value.h"

namespace qor {

class QORRodod;

/// Acts on the register's answer to "InvoicePosition": prints on the device or says where the register
/// printed, or shows the error. Gives the result for the screens: a record whose invoice_error, as a whole
/// number, is 0 exactly when the order has been invoiced.
Value takeInvoicingResult(const QORRodod &app, const Value &payload);

} // namespace qor
