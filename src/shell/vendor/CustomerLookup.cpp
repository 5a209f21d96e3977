/*
 * Looks up a customer by tax number through a provider that lives as long as the returned
 * Subscription.
 */
#include "shell/vendor/CustomerLookup.h"

#include "model/functions/Encodings.h"
#include "shell/vendor/ClientDataProvider.h"

namespace qor {
namespace {

std::vector<Record> recordsAmong(const List &rows)
{
    std::vector<Record> records;
    for (const Value &row : rows) {
        if (row.isRecord())
            records.push_back(row.asRecord());
    }
    return records;
}

} // namespace

Subscription lookUpCustomerAtVendor(const QString &taxNumber,
                                    std::function<void(const VendorCustomers &)> done)
{
    const QString payload = AppFunctions::JSONEncode(Record{{"apptype", "mobile"}, {"query", taxNumber}});
    const auto provider = std::make_shared<ClientDataProvider>("GLOBAL_CLIENTS", payload);
    // Holds the provider by reference: a shared pointer inside its own handler would keep it alive
    // for ever.
    const auto complete = [done, &lookup = *provider](const Event &) { done(recordsAmong(lookup.Data())); };
    provider->on(provider->completeEvent(), complete).detach();
    // A failure gives nullopt, whereas an accepted reply without records gives an empty list.
    provider->on(provider->errorEvent(), [done](const Event &) { done(std::nullopt); }).detach();
    provider->Retrieve();
    // Dropping this releases the provider, and with it the handlers.
    return Subscription([owned = provider]() mutable { owned.reset(); });
}

} // namespace qor
