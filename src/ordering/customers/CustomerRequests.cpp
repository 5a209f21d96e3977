#include "ordering/customers/CustomerRequests.h"

#include "model/QORProtocol.h"
#include "ordering/customers/Customers.h"
#include "platform/time/Clock.h"
#include "shell/QORRodod.h"
#include "shell/link/QORClient.h"
#include "shell/sync/RecordIds.h"

namespace qor::ordering {
namespace {

/// Why a request got no reply within the limit: a customer that has been written to the register may have
/// been stored there, however silent it stays.
RequestFailure silenceOf(const std::weak_ptr<QORClient> &carrier)
{
    const auto client = carrier.lock();
    const bool inDoubt = client && client->isWritten() && client->storesSomething();
    return inDoubt ? RequestFailure::Unusable : RequestFailure::Unreachable;
}

/// Ends at once, without a reply, in a reply that cannot be used, since the popups tell the waiter
/// themselves.
Subscription askWithinLimit(QORRodod &app, const Request &request, std::function<void(const Reply &)> handler)
{
    struct Race {
        Subscription reply;
        Subscription limit;
    };
    const auto race = std::make_shared<Race>();
    const auto finish = [pending = std::weak_ptr(race), handler = std::move(handler)](const Reply &reply) {
        if (const auto running = pending.lock()) {
            *running = {};
            handler(reply);
        }
    };
    race->reply = fetch(app, request, finish);
    race->limit =
        Clock::current().after(CustomerReplyLimit, [finish, carrier = std::weak_ptr(app.POSClient)] {
            finish(Reply::none(silenceOf(carrier)));
        });
    return Subscription([race] { *race = {}; });
}

/// No customer is a refusal. One that the register stored without an id that the terminal can keep is left
/// in doubt before it comes this far (see saysHowFarItGot); kept, it could not be billed.
StoredCustomer takeStored(QORRodod &app, const Value &customer, const QString &type)
{
    if (!customer.isRecord() || !ids::keepsIds(customer, ids::Customers, type))
        return {.reached = true};
    if (lastCustomerWith(app, "customer_id", customer["customer_id"]).isNothing())
        app.clients.addItem(customer);
    return {.reached = true, .record = customer.asRecord()};
}

/// What a request that stores a customer came to.
StoredCustomer storedBy(QORRodod &app, const Reply &reply, const QString &type,
                        Value (*customerIn)(const Value &))
{
    if (reply)
        return takeStored(app, customerIn(*reply), type);
    return {.reached = reply.failure != RequestFailure::Unreachable,
            .inDoubt = reply.failure == RequestFailure::Unusable};
}

Value insertedIn(const Value &replyData)
{
    return hasError(replyData, 0) ? replyData["customer"] : Value();
}

Value firstOf(const Value &rows)
{
    return rows.items().empty() ? Value() : rows.items().front();
}

} // namespace

Subscription refreshCustomers(QORRodod &app, std::function<void(bool)> done)
{
    return askWithinLimit(app, {QORProtocol::ClientsSearch},
                          [done = std::move(done)](const Reply &reply) { done(reply.has_value()); });
}

Subscription insertCustomer(QORRodod &app, const Record &customer, StoredCustomerHandler done)
{
    const Request request{QORProtocol::ClientInsert, Record{{"customer", customer}},
                          Request::Client::Current};
    return askWithinLimit(app, request,
                          [&app, type = request.type, done = std::move(done)](const Reply &reply) {
                              done(storedBy(app, reply, type, insertedIn));
                          });
}

Subscription saveCustomer(QORRodod &app, const Record &customer, StoredCustomerHandler done)
{
    const Request request{QORProtocol::SaveClient, customer};
    return askWithinLimit(app, request,
                          [&app, type = request.type, done = std::move(done)](const Reply &reply) {
                              done(storedBy(app, reply, type, firstOf));
                          });
}

} // namespace qor::ordering
