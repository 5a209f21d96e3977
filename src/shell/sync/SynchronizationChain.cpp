/*
 * Fetches the lists one after another: send asks for one, advance stores its reply and asks for
 * the next, and finish closes the run after the last step. Around each request, m_awaited names
 * the list that the reply will replace, m_kept holds that list's old records from the first bytes
 * until refill or a failure, and m_held remembers what each list weighed. The link's signals drive
 * this bookkeeping, so it also covers requests sent from outside the chain.
 */
#include "shell/sync/SynchronizationChain.h"

#include "model/QORProtocol.h"
#include "platform/memory/Heap.h"
#include "platform/time/Clock.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/link/RegisterLink.h"
#include "shell/login/PinLogin.h"
#include "shell/start/StartUp.h"
#include "shell/sync/RecordIds.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int FirstVersionWithRainbow = 7;

// Runs after the ids were checked, so the terminal's own entry is not subject to that check. It
// leads the list even if the register sent no groups.
void leadWithMostUsedGroup(Values &groups)
{
    // Read anew on each refill, which is one reason why the settings are fetched before the
    // groups.
    const QString count = AppVars::SettingValue("POS_most_used_num");
    const Record mostUsed{
        {"article_group_id", MOST_USED_GROUP_ID},
        {"article_group_name", Lang::titles("article_most_used")},
        {"color", 0xFF000000},
        {"article_family_name", Lang::titles("article_most_used_num").replace("##NUM##", count)},
        {"article_num", count},
    };
    groups.insert(groups.begin(), mostUsed);
}

void leadWithOnDevicePrinters(Values &printers)
{
    using namespace OnDevicePrinter;
    const auto entry = [](const QString &name) { return Value(Record{{"queue_name", name}}); };
    printers.insert(printers.begin(), {entry(SUNMI), entry(PAXA920), entry(SATURN1000)});
}

void reverse(Values &records)
{
    std::ranges::reverse(records);
}

/// A floor plan draws only the tables whose ids can be kept.
void leaveOutLooseTables(Values &plans)
{
    // A plan without a sequence of positions stays untouched. Otherwise it is written to only if a
    // table was dropped, and the shorter sequence keeps its kind, list or array.
    for (const Value &plan : plans) {
        const Value &tables = plan["positions"];
        if (!tables.isSequence())
            continue;
        const Values kept = ids::withIds(tables.items(), ids::TablesOnPlan, QORProtocol::GraphicalTables);
        if (kept.size() != tables.items().size())
            plan.asRecord().set("positions", tables.isList() ? Value(List(kept)) : Value(Array(kept)));
    }
}

} // namespace

// The type and the id fields are held by address, because an address can stand in a compile-time
// table where the QString itself could not. A null ids skips the check, and a null arrange leaves
// the records in the order received.
struct SynchronizationChain::Step {
    const QString *type;
    List RegisterLists::*list;
    const ids::Fields *ids = nullptr; ///< Those of each record, which leave it out where they cannot be kept.
    void (*arrange)(Values &) = nullptr;
};

namespace {

using Step = SynchronizationChain::Step;

// The order here is the order of the requests, and a step's position is also its index in m_held.
// Settings must stay first: its reply brings the server version that decides whether Rainbow is
// requested.
constexpr Step Steps[] = {
    {&QORProtocol::Settings, &RegisterLists::settings},
    {&QORProtocol::Users, &RegisterLists::users, &ids::Users},
    {&QORProtocol::Articles, &RegisterLists::articles, &ids::Articles},
    {&QORProtocol::ArticleGroups, &RegisterLists::groups, &ids::Groups, leadWithMostUsedGroup},
    {&QORProtocol::PaymentMethods, &RegisterLists::payments, &ids::PaymentMethods, reverse},
    {&QORProtocol::Printers, &RegisterLists::printers, nullptr, leadWithOnDevicePrinters},
    {&QORProtocol::Rainbow, &RegisterLists::rainbow},
    {&QORProtocol::ArticleWalks, &RegisterLists::walks, &ids::Walks},
    {&QORProtocol::Clients, &RegisterLists::clients, &ids::Customers},
    {&QORProtocol::Places, &RegisterLists::places, &ids::Places},
    {&QORProtocol::GraphicalTables, &RegisterLists::graphicalTables, &ids::GraphicalTables,
     leaveOutLooseTables},
    {&QORProtocol::ArticleComments, &RegisterLists::comments, &ids::Comments},
    {&QORProtocol::Articles2Articles, &RegisterLists::art2art, &ids::AddonLinks},
    {&QORProtocol::ArticlesTop, &RegisterLists::articlesTop, &ids::Articles},
    {&QORProtocol::UserPermissions, &RegisterLists::permissions, &ids::Permissions},
};

// An unknown type gives the end of the table, not null, so a caller must compare before it reads
// the step.
const Step *stepOf(const QString &type)
{
    return std::ranges::find_if(Steps, [&](const Step &step) { return *step.type == type; });
}

/// The step whose list the reply to a request of that type replaces; null for one that replaces none.
const Step *stepRefilledBy(const QString &type)
{
    const Step *step = stepOf(type == QORProtocol::ClientsSearch ? QORProtocol::Clients : type);
    return step == std::end(Steps) ? nullptr : step;
}

/// Null after the last step.
const Step *stepAfter(const Step *step, int serverVersion)
{
    if (++step == std::end(Steps))
        return nullptr;
    // With version 6 the step after Printers is ArticleWalks, with version 7 it is Rainbow. The
    // skip does not look for the end of the table again, so Rainbow must not become the last step.
    const bool isUnknownToRegister =
        *step->type == QORProtocol::Rainbow && serverVersion < FirstVersionWithRainbow;
    return isUnknownToRegister ? step + 1 : step;
}

void announceConnected()
{
    StaticEventDispatcher::dispatchEvent(QORUDPBroadcastEvent(QORUDPBroadcastEvent::RAVOZU_CONNECTED_OK));
}

} // namespace

// Entries that are no records are dropped without a log line.
Values recordsOf(const Value &payload)
{
    Values records;
    records.reserve(payload.items().size());
    std::ranges::copy_if(payload.items(), std::back_inserter(records), &Value::isRecord);
    return records;
}

SynchronizationChain::SynchronizationChain(QORRodod &app, RegisterLink &link, StartUp &startUp,
                                           PinLogin &login)
    : m_app(app)
    , m_link(link)
    , m_startUp(startUp)
    , m_login(login)
    , m_held(std::size(Steps))
{
    // This comes before the reply, so the budget and the awaited list are set by the time its
    // bytes arrive.
    m_listening.push_back(m_link.sending.connect([this](const QString &type) { expect(type); }));
    // Bytes of a reply have arrived: its list is about to be replaced.
    m_listening.push_back(m_link.progressed.connect([this] { letGoOfAwaitedList(); }));
    // The reply will not come, or not be acted on: the chain has ended without it.
    m_listening.push_back(m_link.failed.connect([this] { giveBackKeptList(); }));
    m_listening.push_back(m_app.requestAbandoned.connect([this] { giveBackKeptList(); }));
    m_listening.push_back(StaticEventDispatcher::on(QORProtocol::CONNECTION_ERROR,
                                                    [this](const StaticEvent &) { giveBackKeptList(); }));
}

// Always begins again at the first step, even if an earlier run has not finished.
void SynchronizationChain::start(const QString &ip)
{
    AppVars::ClientData.set("serverIP", ip);
    AppMobileMaster::LogToFile("START: Synchronization, QORServer IP:" + ip);
    AppMobileMaster::SaveData(AppVars::ClientData);
    if (m_login.isPending())
        m_startUp.firstChainStarted();
    send(&Steps[0]);
}

void SynchronizationChain::send(const Step *step)
{
    // Sending abandons any request in flight, which gives its list back first.
    m_link.send(*step->type);
}

/// Any reply, of the chain or not, may hold what the lists leave of the budget; one that replaces a list
/// may also take that list's share, as the list is let go when the reply begins to arrive.
void SynchronizationChain::expect(const QString &type)
{
    // Null for a request that replaces no list; then no list is let go of, and the reply gets only
    // what all the lists leave.
    m_awaited = stepRefilledBy(type);
    m_app.POSClient->setBudget(roomFor(m_awaited));
}

/// What the other lists leave of the budget.
qsizetype SynchronizationChain::roomFor(const Step *step) const
{
    // With a budget of 500, articles at 200 and customers at 250, a new article reply may weigh
    // 250, and a reply that fills no list 50. The result stops at 0 if the budget was set below
    // what is already held.
    qsizetype held = 0;
    for (size_t i = 0; i < m_held.size(); ++i)
        held += &Steps[i] == step ? 0 : m_held[i];
    return std::max<qsizetype>(m_budget - held, 0);
}

void SynchronizationChain::letGoOfAwaitedList()
{
    // Progress can be signalled many times for one reply. Only the first may take the list, as a
    // second would replace the good copy with one of an empty list.
    if (!m_awaited || m_kept)
        return;
    m_kept = Kept{m_awaited->list, ListCopy((m_app.*m_awaited->list).takeAll())};
    heap::giveBackFreePages();
}

void SynchronizationChain::giveBackKeptList()
{
    // One failure may be signalled in several ways. The exchange empties m_kept before the list is
    // assigned, so a repeated call changes nothing. The weight in m_held needs no correction,
    // since it still belongs to the restored records.
    m_awaited = nullptr;
    if (const std::optional<Kept> kept = std::exchange(m_kept, std::nullopt))
        (m_app.*kept->list).assign(kept->copy.records());
}

bool SynchronizationChain::hasStep(const QString &type)
{
    return stepOf(type) != std::end(Steps);
}

// The type must have a step, which hasStep tells; the result of stepOf is used unchecked. The
// version is read after refill, because the settings reply may just have changed it.
void SynchronizationChain::advance(const QString &type, const Value &payload)
{
    const Step *step = stepOf(type);
    refill(*step, type, payload);
    if (const Step *next = stepAfter(step, m_app.QORServerVersion))
        send(next);
    else
        finish();
}

// Fills the same list and weight entry as the Clients step, but sends no further request.
void SynchronizationChain::refillCustomers(const Value &payload)
{
    refill(*stepRefilledBy(QORProtocol::ClientsSearch), QORProtocol::ClientsSearch, payload);
}

void SynchronizationChain::refill(const Step &step, const QString &type, const Value &payload)
{
    // The weight belongs to the reply now being stored and replaces that of the list's former
    // contents.
    m_held[&step - Steps] = m_app.POSClient->replyWeight();
    m_awaited = nullptr;
    // From here the new records count: the old copy is dropped before they are gathered, and a
    // later failure can no longer bring it back.
    m_kept.reset();
    Values records = recordsOf(payload);
    if (step.ids)
        records = ids::withIds(records, *step.ids, type);
    if (type == QORProtocol::Settings)
        takeSettings(records);
    if (step.arrange)
        step.arrange(records);
    (m_app.*step.list).assign(std::move(records));
}

void SynchronizationChain::takeSettings(const Values &records)
{
    // While a login is pending, the connection is announced with this first reply already, without
    // waiting for finish.
    if (m_login.isPending())
        announceConnected();
    AppVars::Settings = m_app.settings;

    // The register tells of itself in its last setting record.
    const Value last = records.empty() ? Value() : records.back();
    // A value missing from the record leaves the earlier one in place.
    if (last.has("server_version"))
        m_app.QORServerVersion = last["server_version"].toInt();
    if (last.has("server_IUID"))
        AppVars::server_IUID = last["server_IUID"].toString();
}

void SynchronizationChain::finish()
{
    // Set before the events go out, so that a listener reads the new time.
    m_app.LastSyncTime = Clock::current().now();
    announceConnected();
    m_startUp.chainEnded();
    StaticEventDispatcher::dispatchEvent(StaticEvent(QORProtocol::SYNCHRONIZATION_COMPLETE));
    // Login comes last, after the final list has been stored and discovery has been told of the
    // end.
    if (m_login.isPending())
        m_login.Login();
}

} // namespace qor
