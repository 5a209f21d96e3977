/*
 * Supplies the values of the global state that must be computed: server addresses, the start time,
 * the app's window and two lookup lists. Addresses are put together anew at each call, whereas the
 * lists are built at their first use and then shared by reference. AppStartTime and Qor are set up
 * during static initialisation, so what they call must not rely on main() having run.
 */
#include "model/library/UnreadVars.h"

#include "model/state/AppVars.h"
#include "platform/time/Clock.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QUrl>

namespace qor::AppVars {
namespace {

QMap<QString, QString> countryNames()
{
    // The map sorts by code, which gives Countries() its order.
    QMap<QString, QString> names;
    for (int index = 0; index <= QLocale::LastTerritory; ++index) {
        const auto territory = static_cast<QLocale::Territory>(index);
        const QString code = QLocale::territoryToCode(territory);
        // Writing GB under UK also moves it in the order, behind UA.
        if (code.size() == 2) // Continents have numbers for codes.
            names[code == "GB" ? "UK" : code] = QLocale::territoryToString(territory).toUpper();
    }
    // To the register SR is a part of Bosnia and Herzegovina, not Suriname.
    names["BA"] = names["SR"] = "BOSNA I HERCEGOVINA";
    // These assignments must follow the loop, which would otherwise put Qt's own names back over
    // them.
    names["HR"] = "CROATIA (Hrvatska)";
    names["ME"] = "MONTENEGRO (Crna Gora)";
    names["RS"] = "REPUBLIKA SRBIJA";
    names["SI"] = "SLOVENIJA";
    return names;
}

List countryRecords()
{
    const QMap<QString, QString> names = countryNames();
    Values records;
    for (const auto &[code, name] : names.asKeyValueRange())
        records.emplace_back(Record{{"id", code}, {"name", name}});
    return List(std::move(records));
}

Record resolution(int id, const QString &size, const QString &standard, const QString &ratio)
{
    // The size "1024x768" with the standard "XGA" gives the name "1024x768px XGA", while res keeps
    // the bare size.
    const QString name = size + "px " + standard;
    return {{"id", id}, {"name", name}, {"ratio", ratio}, {"board_res", ""}, {"res", size}};
}

} // namespace

// Read once, so later calls to the clock do not move it.
const QDateTime AppStartTime = Clock::current().now();

Record Qor = {
    {"keyboard", Record{{"sl", 313031303}, {"en", nullptr}}},
    {"languages", Record{{"sl", nullptr}, {"en", nullptr}}},
};

QString SysServerSyn()
{
    // Asked for at each call rather than stored, so that the address follows the server configured
    // at that moment. The functions below do the same.
    return atSystemServer("serve.php?req=syn");
}

QString SysServerSynError()
{
    return atSystemServer("serve.php?req=sye");
}

QString SysServerSynOK()
{
    return atSystemServer("serve.php?req=syo");
}

QString SysServerGdt()
{
    return atSystemServer("serve.php?req=gdt");
}

QString UpdateServer()
{
    return atSystemServer("serve.php?req=upd");
}

QString SysServerFirstRunEmail()
{
    return atSystemServer("serve.php?req=eml");
}

QString SysServerLog()
{
    return atSystemServer("serve.php?req=log");
}

QString RSExchangeRates()
{
    return atSystemServer("RS/nbs_exchange_rates.php");
}

QString HRFiscalProxy()
{
    return atSystemServer("HR/fiscalproxy.php");
}

Record URLMonitor()
{
    // The port is 443 even if the address names another. An empty SysServer() leaves host and url
    // empty but the port in place.
    return {{"host", QUrl(SysServer()).host()}, {"port", 443}, {"url", SysServer()}};
}

QWindow *AppStage()
{
    // value(0) gives null for an empty list, where first() would require an element.
    return QGuiApplication::topLevelWindows().value(0);
}

const List &Countries()
{
    // Built once, on the first call, and alive until the program ends, so callers may hold on to
    // the reference.
    static const List countries = countryRecords();
    return countries;
}

const List &ScreenResolutions()
{
    // The ids 0 to 8 equal the positions in the list; a row put in between shifts those behind it.
    static const List resolutions = {
        resolution(0, "1024x768", "XGA", "4:3"),    resolution(1, "1280x720", "HD", "16:9"),
        resolution(2, "1280x800", "WXGA", "16:10"), resolution(3, "1280x1024", "SXGA", "5:4"),
        resolution(4, "1366x768", "FWXGA", "16:9"), resolution(5, "1440x900", "WXGA+", "16:10"),
        resolution(6, "1600x900", "HD+", "16:9"),   resolution(7, "1680x1050", "WSXGA+", "16:10"),
        resolution(8, "1920x1080", "FHD", "16:9"),
    };
    return resolutions;
}

} // namespace qor::AppVars
