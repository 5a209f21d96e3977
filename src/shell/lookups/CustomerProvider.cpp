#include "shell/lookups/CustomerProvider.h"

#include "platform/value/DeepCopy.h"
#include "shell/QORRodod.h"

namespace qor::CustomerProvider {
namespace {

Value copyOfCustomerWith(QLatin1StringView key, double wanted)
{
    for (const Value &customer : QORRodod::instance().clients) {
        // A blank field would read as 0, and so be found by a search for anything that is no number.
        if (const Value &field = customer[key];
            field.toNumber() == wanted && !field.toString().trimmed().isEmpty())
            return deepCopy(customer);
    }
    return nullptr;
}

} // namespace

Value CustomerDetails(Id customer_id, qint64 taxnum)
{
    if (customer_id == 0)
        return nullptr;
    if (taxnum == NO_TAX_NUMBER)
        return copyOfCustomerWith(QLatin1StringView("customer_id"), static_cast<double>(customer_id));
    return copyOfCustomerWith(QLatin1StringView("customer_taxnum"), static_cast<double>(taxnum));
}

} // namespace qor::CustomerProvider
