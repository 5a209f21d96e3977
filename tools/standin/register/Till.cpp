/*
 * Acts on requests against the venue and gives back the data part of each reply. carryOut() tries
 * the actions first and takes other types as a request for one of the venue's lists. An action
 * that cannot be done answers with refusal(), which shapes the failure for the request's type.
 * Customers that are added go into the venue itself, so later lists contain them.
 */
#include "standin/register/Till.h"

#include "model/QORProtocol.h"
#include "platform/time/Clock.h"
#include "standin/venue/Rows.h"

#include <QHash>

namespace qor::standin {
namespace {

using namespace QORProtocol;

List settingsOf(const Venue &venue)
{
    // Works on a copy, so the server fields added below never end up in the venue's own settings.
    Values records = venue.settings.source();
    // The server fields need a record to sit in, so an empty list gets one blank setting.
    if (records.empty())
        records.emplace_back(Record{{"keyword", ""}, {"value", ""}, {"registration_app_uid", ""}});
    records.back() = merged(records.back().asRecord(),
                            {{"server_version", venue.serverVersion}, {"server_IUID", venue.registerId}});
    return List(std::move(records));
}

/// The payload for a type that asks for one of the venue's lists.
Value listFor(const Venue &venue, const QString &type)
{
    // Members and not values, as the table is built once but must read the venue's present lists.
    // A client search gets the whole client list, unfiltered.
    static const QHash<QString, List Venue::*> lists{
        {Users, &Venue::users},
        {UserPermissions, &Venue::permissions},
        {Articles, &Venue::articles},
        {ArticlesTop, &Venue::articlesTop},
        {ArticleGroups, &Venue::groups},
        {ArticleComments, &Venue::comments},
        {Articles2Articles, &Venue::art2art},
        {ArticleWalks, &Venue::walks},
        {PaymentMethods, &Venue::payments},
        {Printers, &Venue::printers},
        {Rainbow, &Venue::rainbow},
        {Clients, &Venue::clients},
        {ClientsSearch, &Venue::clients},
        {Places, &Venue::places},
        {GraphicalTables, &Venue::graphicalTables},
    };
    // Kept out of the table because this list is assembled for each request.
    if (type == Settings)
        return settingsOf(venue);
    // An unknown type is answered with a text where a list would be.
    return lists.contains(type) ? Value(venue.*lists[type]) : Value("Error name");
}

/// A tax number that is known already gives the customer who has it.
Value storeCustomer(Venue &venue, const Value &customer)
{
    // Without a name nothing is stored, and the absent result makes both callers refuse.
    if (!customer["customer_name"].toBoolean())
        return {};

    // The new id is one above the highest: 3, 8 and 5 give 9, and an empty list gives 1.
    Id lastId = 0;
    for (const Value &known : venue.clients) {
        // The known record is returned unchanged; the other fields that were sent with it are not
        // taken over.
        if (looseEquals(known["customer_taxnum"], customer["customer_taxnum"]))
            return known;
        lastId = std::max(lastId, known["customer_id"].toId());
    }
    // The changes win over what was sent, so an id chosen by the caller is replaced and the
    // discount is stored as a number.
    const Record stored =
        merged(customer.asRecord(),
               {{"customer_id", lastId + 1}, {"customer_discount", amountIn(customer["customer_discount"])}});
    venue.clients.addItem(stored);
    return stored;
}

} // namespace

Till::Till(Venue venue)
    : m_venue(std::move(venue))
{
}

Record Till::carryOut(const Value &request)
{
    static const QHash<QString, Record (Till::*)(const Value &)> actions{
        {LoginUser, &Till::login},
        {PrinterTest, &Till::testPrinter},
        {ClientInsert, &Till::insertCustomer},
        {SaveClient, &Till::saveCustomer},
        {Tables, &Till::listTables},
        {Positions, &Till::listOrders},
        {PositionArticles, &Till::listRows},
        {OpenPosition, &Till::open},
        {SavePosition, &Till::save},
        {CancelPosition, &Till::cancel},
        {InvoicePosition, &Till::pay},
    };
    const QString type = request["type"].toString();
    // value() gives a null member pointer for a type without an action, which leads on to the
    // lists.
    if (const auto action = actions.value(type))
        return (this->*action)(request["data"]);
    return {{"payload", listFor(m_venue, type)}};
}

// Each type reports failure in its own place: a payment in invoice_error, a printer test in a
// text, a login by a work time of 0, which leaves the code unused. Other types get the code as
// "error" beside an empty list.
Record Till::refusal(const QString &type, int code)
{
    if (type == InvoicePosition)
        return {{"payload", Record{{"invoice_error", code}, {"invoice_device", DeviceName}}}};
    if (type == PrinterTest)
        return {{"payload", Record{{"error", "Printer error " + QString::number(code)}}}};
    if (type == LoginUser)
        return {{"payload", Record{{"USER_workTime", 0}}}};
    return {{"error", code}, {"payload", List()}};
}

double Till::kitchenQuantity(Id articleId) const
{
    double sum = 0;
    for (const Ticket &ticket : m_tickets) {
        // Cancelled lines have negative quantities and so reduce the sum: 3 ordered and 1
        // cancelled give 2.
        for (const Value &line : ticket.lines)
            sum += line["article_id"].toId() == articleId ? amountIn(line["qty"]) : 0;
    }
    return sum;
}

void Till::show(const QString &text) const
{
    if (m_console)
        m_console(text);
}

Record Till::login(const Value &data)
{
    const Record user = m_venue.user(data["user_id"].toId());
    // An unknown id yields an empty record. A user whose work_time is false is turned away in the
    // same manner.
    if (user.size() == 0 || user["work_time"] == Value(false))
        return refusal(LoginUser, 1);

    show(user["name"].toString() + " logged in.\n");
    return {{"payload", Record{{"USER_workTime", timestampOf(Clock::current().now())}}}};
}

Record Till::testPrinter(const Value &data)
{
    const QString result = "Test page printed on " + data["queue_name"].toString();
    show(result + ".\n");
    return {{"payload", Record{{"test", result}}}};
}

Record Till::insertCustomer(const Value &data)
{
    // Here the customer is nested under "customer" and goes back beside the error, whereas
    // saveCustomer() takes the data itself as the customer and answers with a list of one.
    const Value customer = storeCustomer(m_venue, data["customer"]);
    return customer.isAbsent() ? refusal(ClientInsert, 1) : Record{{"error", 0}, {"customer", customer}};
}

Record Till::saveCustomer(const Value &data)
{
    const Value customer = storeCustomer(m_venue, data);
    // List{customer} because this answer is read as a payload of rows, even for a single customer.
    return customer.isAbsent() ? refusal(SaveClient, 1) : Record{{"payload", List{customer}}};
}

} // namespace qor::standin
