#include "shell/link/StoringReplies.h"

#include "model/QORProtocol.h"

namespace qor {
namespace {

/// A result code is written as ids are, a whole number or its plain digits: an empty text, a fraction or a
/// boolean would otherwise be read loosely as 0, which is success.
bool isCode(const Value &value)
{
    return value.exactId().has_value();
}

/// An invoice_error that is absent counts as invoiced; the result itself must be there.
bool isInvoicingResult(const Value &payload)
{
    const Value &error = payload["invoice_error"];
    return payload.isRecord() && (error.isNothing() || isCode(error));
}

} // namespace

bool saysHowFarItGot(const QString &type, const Value &data)
{
    using namespace QORProtocol;
    if (type == InvoicePosition)
        return isInvoicingResult(data["payload"]);
    // The stored customer comes as the first item of the list; an empty list is a refusal.
    if (type == SaveClient)
        return data["payload"].isSequence();
    const Value &error = data["error"];
    if (!isCode(error))
        return false;
    // An error of 0 to a new customer says that it was stored, and the customer is what the terminal uses.
    return type != ClientInsert || !looseEquals(error, 0) || data["customer"].isRecord();
}

} // namespace qor
