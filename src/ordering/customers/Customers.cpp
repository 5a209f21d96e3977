/*
 * Searches the customers that the terminal holds, by one field's value or by the digits that open
 * a typed text.
 */
#include "ordering/customers/Customers.h"

#include "model/functions/Collections.h"
#include "shell/QORRodod.h"
#include "shell/lookups/CustomerProvider.h"

#include <QRegularExpression>

namespace qor::ordering {

Value lastCustomerWith(const QORRodod &app, QAnyStringView key, const Value &wanted)
{
    return app.clients.at(
        AppFunctions::FindIndexByProperty(app.clients.items(), Record{{key.toString(), wanted}}, key));
}

Value customerByLeadingDigits(const QORRodod &app, const QString &typed)
{
    // Digits further on don't count: "123 45" gives 123, and "A123" gives nothing.
    static const QRegularExpression leadingDigits(QStringLiteral("^[0-9]+"));
    const QString digits = leadingDigits.match(typed.trimmed()).captured();
    if (digits.isEmpty())
        return {};
    // Longer ones would round to their neighbours if they were read as numbers.
    if (digits.size() > std::numeric_limits<double>::digits10)
        return lastCustomerWith(app, "customer_taxnum", digits);
    // At most 15 digits get here, so the conversion can't overflow; leading zeros go, and "007"
    // asks for 7.
    return CustomerProvider::CustomerDetails(-1, digits.toLongLong());
}

} // namespace qor::ordering
