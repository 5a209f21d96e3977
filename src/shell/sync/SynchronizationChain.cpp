#include "shell/sync/SynchronizationChain.h"

#include "model/QORProtocol.h"
#include "platform/time/Clock.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/link/RegisterLink.h"
#include "shell/login/PinLogin.h"
#include "shell/start/StartUp.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int FirstVersionWithRainbow = 7;

void leadWithMostUsedGroup(Values &groups)
{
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

struct Step {
    const QString *type;
    List RegisterLists::*list;
    void (*arrange)(Values &) = nullptr;
};

constexpr Step Steps[] = {
    {&QORProtocol::Settings, &RegisterLists::settings},
    {&QORProtocol::Users, &RegisterLists::users},
    {&QORProtocol::Articles, &RegisterLists::articles},
    {&QORProtocol::ArticleGroups, &RegisterLists::groups, leadWithMostUsedGroup},
    {&QORProtocol::PaymentMethods, &RegisterLists::payments, reverse},
    {&QORProtocol::Printers, &RegisterLists::printers, leadWithOnDevicePrinters},
    {&QORProtocol::Rainbow, &RegisterLists::rainbow},
    {&QORProtocol::ArticleWalks, &RegisterLists::walks},
    {&QORProtocol::Clients, &RegisterLists::clients},
    {&QORProtocol::Places, &RegisterLists::places},
    {&QORProtocol::GraphicalTables, &RegisterLists::graphicalTables},
    {&QORProtocol::ArticleComments, &RegisterLists::comments},
    {&QORProtocol::Articles2Articles, &RegisterLists::art2art},
    {&QORProtocol::ArticlesTop, &RegisterLists::articlesTop},
    {&QORProtocol::UserPermissions, &RegisterLists::permissions},
};

const Step *stepOf(const QString &type)
{
    return std::ranges::find_if(Steps, [&](const Step &step) { return *step.type == type; });
}

/// Null after the last step.
const Step *stepAfter(const Step *step, int serverVersion)
{
    if (++step == std::end(Steps))
        return nullptr;
    const bool isUnknownToRegister =
        *step->type == QORProtocol::Rainbow && serverVersion < FirstVersionWithRainbow;
    return isUnknownToRegister ? step + 1 : step;
}

void announceConnected()
{
    StaticEventDispatcher::dispatchEvent(QORUDPBroadcastEvent(QORUDPBroadcastEvent::RAVOZU_CONNECTED_OK));
}

} // namespace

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
{
}

void SynchronizationChain::start(const QString &ip)
{
    AppVars::ClientData.set("serverIP", ip);
    AppMobileMaster::LogToFile("START: Synchronization, QORServer IP:" + ip);
    AppMobileMaster::SaveData(AppVars::ClientData);
    if (m_login.isPending())
        m_startUp.firstChainStarted();
    m_link.send(*Steps[0].type);
}

bool SynchronizationChain::hasStep(const QString &type)
{
    return stepOf(type) != std::end(Steps);
}

void SynchronizationChain::advance(const QString &type, const Value &payload)
{
    const Step *step = stepOf(type);
    Values records = recordsOf(payload);
    if (type == QORProtocol::Settings)
        takeSettings(records);
    if (step->arrange)
        step->arrange(records);
    (m_app.*step->list).assign(std::move(records));

    if (const Step *next = stepAfter(step, m_app.QORServerVersion))
        m_link.send(*next->type);
    else
        finish();
}

void SynchronizationChain::takeSettings(const Values &records)
{
    if (m_login.isPending())
        announceConnected();
    AppVars::Settings = m_app.settings;

    // The register tells of itself in its last setting record.
    const Value last = records.empty() ? Value() : records.back();
    if (last.has("server_version"))
        m_app.QORServerVersion = last["server_version"].toInt();
    if (last.has("server_IUID"))
        AppVars::server_IUID = last["server_IUID"].toString();
}

void SynchronizationChain::finish()
{
    m_app.LastSyncTime = Clock::current().now();
    announceConnected();
    m_startUp.chainEnded();
    StaticEventDispatcher::dispatchEvent(StaticEvent(QORProtocol::SYNCHRONIZATION_COMPLETE));
    if (m_login.isPending())
        m_login.Login();
}

} // namespace qor
