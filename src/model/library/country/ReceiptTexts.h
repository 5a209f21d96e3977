#pragma once

#include "platform/value/Value.h"

/// What a receipt says in the venue's country.
namespace qor::Localization {

/// By country code, the fourteen words of a receipt.
const Record &InvoiceTextName();
/// By country code, the prefixes of hand-written invoice numbers: cash and redemption.
const Record &ManualInvoiceNumberSequence();

/// The tax line; the flag is "1" for a company registered for VAT.
QString TAXText(const QString &vatFlag);
/// The business-unit line, from the installation record.
QString PEFormat(bool wrap = true, int width = 46);
/// The line that names the currency.
QStringList InvoiceLines();

/// LocalDecimal with no more of its four decimals than the value needs.
QString LocalDecimalSmart(double value);

} // namespace qor::Localization
