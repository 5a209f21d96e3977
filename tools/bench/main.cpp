// Measures the terminal's speed and memory as ratios within one run, with the software renderer.
// With --quick it only shows that it runs. --taps measures only the taps and keys of both sets; --swollen,
// --huge and --bombs each measure only the case of that name.

#include "bench/Decoding.h"
#include "bench/Launch.h"
#include "bench/Session.h"
#include "platform/memory/Heap.h"
#include "platform/value/Json.h"
#include "standin/register/Register.h"
#include "standin/venue/Generator.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace qor::bench {
namespace {

using standin::VenueSize;

/// Ten times the large venue in articles and customers.
constexpr VenueSize hugeVenue{.articles = 100'000, .addonLinks = 20'000, .customers = 500'000, .tables = 200};
/// The huge venue with as many more customers as bring it just under the budget of all the lists.
constexpr VenueSize nearBudgetVenue{
    .articles = 100'000, .addonLinks = 20'000, .customers = 545'000, .tables = 200};

void report(const QString &what, double figure, double yardstick, const char *unit, double goal)
{
    const double ratio = figure / yardstick;
    std::printf("%-62s %8.1f / %7.1f %s = %5.2f  (goal %5.2f)%s\n", qPrintable(what), figure, yardstick, unit,
                ratio, goal, ratio <= goal ? "" : "  MISSED");
    std::fflush(stdout);
}

void reportCount(const QString &what, int count, const char *unit, int goal)
{
    std::printf("%-62s %8d %s  (goal %d)%s\n", qPrintable(what), count, unit, goal,
                count <= goal ? "" : "  MISSED");
    std::fflush(stdout);
}

VenueSize shrunk(VenueSize size, int divisor)
{
    size.articles = std::max(size.articles / divisor, standin::SmallVenue.articles);
    size.addonLinks /= divisor;
    size.customers /= divisor;
    size.tables = std::max(size.tables / divisor, 1);
    return size;
}

Value sessionIn(const VenueSize &size, ScreenSet set, SessionKind kind = SessionKind::Tapping,
                int swollenNames = 0)
{
    standin::Register standIn(standin::generateVenue(size));
    standIn.setKeepsHistory(false);
    if (swollenNames > 0) {
        standIn.misbehave({.fault = standin::Fault::SwollenText,
                           .type = "Articles",
                           .times = standin::Always,
                           .code = swollenNames});
    }
    // Each order is taken off its table again, so that the lists which the terminal loads do not grow.
    const Subscription clearing = standIn.requested.connect([&](const Value &) { standIn.orders().clear(); });
    return runSession(standIn, set, kind);
}

QString nameOf(ScreenSet set)
{
    return set == ScreenSet::Single ? "single: " : "tabbed: ";
}

/// Names of a million characters: as many sharing one text as the terminal takes, and more than it takes.
void reportSwollenTexts(ScreenSet set)
{
    const char *name = set == ScreenSet::Single ? "single: " : "tabbed: ";
    const Value taken = sessionIn(standin::SmallVenue, set, SessionKind::Swollen, 30);
    const Value refused = sessionIn(standin::SmallVenue, set, SessionKind::Refused, 600);
    std::printf(
        "%s31 names of a million characters: slowest tap %.0f ms, peak memory %.0f MB (goals 1000, 300)\n",
        name, taken["slowestTap"].toNumber(), taken["peak"].toNumber());
    std::printf("%s  each tap in ms: %s\n", name, qPrintable(*json::encode(taken["taps"])));
    std::printf("%s601 of them, refused: peak memory %.0f MB (goal 300)\n", name, refused["peak"].toNumber());
    std::fflush(stdout);
}

/// A venue ten times the large one in articles and customers: each tap is to take less than a second.
void reportHugeVenue(ScreenSet set)
{
    const Value figures = sessionIn(hugeVenue, set);
    std::printf(
        "%s100,000 articles and 500,000 customers: synchronising %.0f ms; add a line %.1f, open a full "
        "group %.1f, the line editor %.1f, a search keystroke %.1f, its slowest %.1f ms (goal 1000); "
        "peak memory %.0f MB, after synchronising again %.0f MB (goal 600)\n",
        qPrintable(nameOf(set)), figures["synchronise"].toNumber(), figures["addLine"].toNumber(),
        figures["openGroup"].toNumber(), figures["openLine"].toNumber(), figures["keystroke"].toNumber(),
        figures["slowestKeystroke"].toNumber(), figures["peak"].toNumber(),
        figures["peakAfterSynchronising"].toNumber());
    std::fflush(stdout);
}

/// A venue just under the budget, which is let in, and is to stay within the goal when synchronised again.
void reportNearBudgetVenue(ScreenSet set)
{
    const Value figures = sessionIn(nearBudgetVenue, set);
    std::printf("%s100,000 articles and 545,000 customers: peak memory %.0f MB, after synchronising again "
                "%.0f MB (goal 600)\n",
                qPrintable(nameOf(set)), figures["peak"].toNumber(),
                figures["peakAfterSynchronising"].toNumber());
    std::fflush(stdout);
}

/// A list of `count` rows, each made by `row` from its number.
List rowsOf(qsizetype count, const std::function<Value(qsizetype)> &row)
{
    Values rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        rows.push_back(row(i));
    return List(std::move(rows));
}

/// Replies that are each within every limit of one reply, sent in place of lists of a small venue, and an
/// ordinary customer list of 44 MB, within the reply's 64 MiB, which is to be taken.
void reportBombs()
{
    const List customers = standin::generateVenue({.customers = 700'000}).clients;
    const List tiny = rowsOf(2'500'000, [](qsizetype i) { return Record{{"a", int(i % 64)}}; });
    const List numbers = rowsOf(7'000'000, [](qsizetype i) { return int(i % 64); });
    const List texts = rowsOf(3'500'000, [](qsizetype i) { return QString::number(i * 7919 + 100'000); });
    const QStringList fiveTypes{"Users", "Articles", "ArticleGroups", "Clients", "ArticleComments"};
    const struct {
        const char *what;
        List list;
        QStringList types;
        SessionKind kind = SessionKind::Refused;
    } bombs[] = {
        {"five lists of 2.5 million tiny records", tiny, fiveTypes},
        {"one list of 2.5 million tiny records", tiny, {"Clients"}},
        {"seven million numbers in one list", numbers, {"Clients"}},
        {"3.5 million distinct short texts in one list", texts, {"Clients"}},
        {"700,000 ordinary customers", customers, {"Clients"}},
        {"a customer search of 2.5 million tiny records", tiny, {"ClientsSearch"}, SessionKind::Refreshing},
    };
    for (const auto &bomb : bombs) {
        standin::Register standIn(standin::generateVenue(standin::SmallVenue));
        for (const QString &type : bomb.types) {
            standIn.misbehave({.fault = standin::Fault::Substitute,
                               .type = type,
                               .times = standin::Always,
                               .data = Record{{"payload", bomb.list}}});
        }
        const Value figures = runSession(standIn, ScreenSet::Tabbed, bomb.kind);
        const bool taken = bomb.kind == SessionKind::Refreshing ? figures["refreshed"].toBoolean()
                                                                : !figures["refused"].toBoolean();
        std::printf("%-50s %s, peak memory %4.0f MB (goal 600)\n", bomb.what, taken ? "taken  " : "refused",
                    figures["peak"].toNumber());
        std::fflush(stdout);
    }
}

/// The huge venue's customers asked for again once it has been let in, as the customer popup does.
void reportHugeRefresh()
{
    const standin::Register standIn(standin::generateVenue(hugeVenue));
    const Value figures = runSession(standIn, ScreenSet::Tabbed, SessionKind::Refreshing);
    std::printf(
        "100,000 articles and 500,000 customers, the customers asked for again: %s, peak memory %.0f MB "
        "(goal 600)\n",
        figures["refreshed"].toBoolean() ? "taken" : "refused", figures["peak"].toNumber());
    std::fflush(stdout);
}

void reportDecoding(const VenueSize &large, const Effort &effort)
{
    const DecodingFigures figures = measureDecoding(standin::generateVenue(large), effort);
    report("decoding the large venue / QJsonDocument", figures.whole, figures.asJson, "ms", 1);
    report("in 1,460-byte pieces / in one piece", figures.inPieces, figures.whole, "ms", 1.5);
}

void reportRow(ScreenSet set, const char *what, const Value &figure, const Value &yardstick, const char *unit,
               double goal)
{
    report(nameOf(set) + what, figure.toNumber(), yardstick.toNumber(), unit, goal);
}

/// The rows of the taps and keys, from a session against the large venue and one against the small.
void reportTaps(ScreenSet set, const Value &large, const Value &small)
{
    reportRow(set, "add a line, large / small venue", large["addLine"], small["addLine"], "ms", 1.5);
    reportRow(set, "open a full group, large / small venue", large["openGroup"], small["openGroup"], "ms",
              1.5);
    reportRow(set, "open the line editor, large / small venue", large["openLine"], small["openLine"], "ms",
              1.5);
    reportRow(set, "open the line editor / open a full group", large["openLine"], large["openGroup"], "ms",
              3);
    reportRow(set, "search keystroke / open a full group", large["keystroke"], large["openGroup"], "ms", 2);
    reportRow(set, "slowest keystroke of the word / open a full group", large["slowestKeystroke"],
              large["openGroup"], "ms", 2);
    reportCount(nameOf(set) + "frames at rest in a second: the PIN prompt",
                large["framesAtThePinPrompt"].toInt(), "frames", 0);
    reportCount(nameOf(set) + "frames at rest in a second: the screen after the taps",
                large["framesAtRest"].toInt(), "frames", 0);
}

void reportSet(ScreenSet set, const VenueSize &largeVenue, double bareMemory)
{
    const Value small = sessionIn(standin::SmallVenue, set);
    const Value tenth = sessionIn(shrunk(largeVenue, 10), set);
    const Value large = sessionIn(largeVenue, set);
    reportRow(set, "synchronising, large venue / a tenth of it", large["synchronise"], tenth["synchronise"],
              "ms", 12);
    reportTaps(set, large, small);
    reportRow(set, "peak memory, large venue / bare window", large["peak"], bareMemory, "MB", 3);
    reportRow(set, "the same after synchronising again / bare window", large["peakAfterSynchronising"],
              bareMemory, "MB", 3);

    const Value shift = sessionIn(standin::SmallVenue, set, SessionKind::Saving);
    reportRow(set, "memory after 1,000 / after 100 orders saved", shift["memoryAfter"], shift["memoryBefore"],
              "MB", 1.05);
}

void runBenchmark(const Effort &effort)
{
    const VenueSize large = shrunk(standin::LargeVenue, effort.venueDivisor);
    const LaunchFigures launch = measureLaunch(effort);
    report("launch to first frame / bare window", launch.terminal, launch.bareWindow, "ms", 3);
    reportDecoding(large, effort);
    for (const ScreenSet set : {ScreenSet::Single, ScreenSet::Tabbed}) {
        reportSet(set, large, launch.bareWindowMemory);
        reportSwollenTexts(set);
    }
}

void runTaps(const Effort &effort)
{
    for (const ScreenSet set : {ScreenSet::Single, ScreenSet::Tabbed}) {
        const Value large = sessionIn(shrunk(standin::LargeVenue, effort.venueDivisor), set);
        reportTaps(set, large, sessionIn(standin::SmallVenue, set));
    }
}

} // namespace
} // namespace qor::bench

int main(int argc, char **argv)
{
    using namespace qor::bench;
    qor::heap::mapBigBlocksApart(); // As the terminal's own program does, for the sessions run in this one.
    const QTemporaryDir scratch;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const Effort effort = arguments.contains("--quick") ? Effort::quick() : Effort();
    try {
        if (arguments.value(0) == "--waiter")
            serveAsSession(arguments.mid(1), effort);
        else if (arguments.contains("--huge")) {
            for (const ScreenSet set : {ScreenSet::Single, ScreenSet::Tabbed})
                reportHugeVenue(set);
            reportHugeRefresh();
            for (const ScreenSet set : {ScreenSet::Single, ScreenSet::Tabbed})
                reportNearBudgetVenue(set);
        } else if (arguments.contains("--bombs"))
            reportBombs();
        else if (arguments.contains("--taps"))
            runTaps(effort);
        else if (arguments.contains("--swollen"))
            for (const ScreenSet set : {ScreenSet::Single, ScreenSet::Tabbed})
                reportSwollenTexts(set);
        else
            runBenchmark(effort);
        return EXIT_SUCCESS;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "qor-bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
