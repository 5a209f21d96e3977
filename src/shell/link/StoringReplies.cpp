#include "shell/link/StoringReplies.h"

#include "model/QORProtocol.h"
#include "shell/sync/RecordIds.h"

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

/// A customer that the register says it stored is one the terminal can keep and bill: without an id of its
/// own, it is no refusal, since the register has it all the same.
bool isStoredCustomer(const Value &customer)
{
    return customer.isRecord() && !ids::looseIdIn(customer, ids::Customers);
}

/// The stored customer comes as the first item of the list; only an empty list is a refusal.
bool isCustomerList(const Value &payload)
{
    return payload.isSequence() && (payload.items().empty() || isStoredCustomer(payload.items().front()));
}

/// The error code says how a save went only where it is one that the terminal knows: 0 for stored, 1 for an
/// order that was changed on the register meanwhile. The meaning of any other is the register's own.
bool isSaveCode(const Value &error)
{
    return looseEquals(error, 0) || looseEquals(error, 1);
}

} // namespace

bool saysHowFarItGot(const QString &type, const Value &data)
{
    using namespace QORProtocol;
    if (type == InvoicePosition)
        return isInvoicingResult(data["payload"]);
    if (type == SaveClient)
        return isCustomerList(data["payload"]);
    const Value &error = data["error"];
    if (!isCode(error))
        return false;
    if (type == SavePosition)
        return isSaveCode(error);
    // An error of 0 to a new customer says that it was stored, and the customer is what the terminal uses.
    return type != ClientInsert || !looseEquals(error, 0) || isStoredCustomer(data["customer"]);
}

} // namespace qor
