/*
 * Runs one benchmark session in a process of its own, so that its memory figures are not mixed
 * with those of the benchmark that started it. The parent starts its own program again with the
 * register's port, the screen set and the kind of session, and the child connects to that
 * register, measures and prints one JSON record. Standard output is the only way back for the
 * figures, so nothing else may be printed there. Depending on the kind, the child takes the times
 * of single taps, watches memory grow over many saved orders, or sees whether the terminal takes
 * the register's lists.
 */
#include "bench/Session.h"

#include "bench/Waiter.h"
#include "model/QORProtocol.h"
#include "ordering/customers/CustomerRequests.h"
#include "platform/config/Configuration.h"
#include "platform/value/Json.h"
#include "services/bus/StaticEventDispatcher.h"
#include "shell/start/StartScreenState.h"
#include "standin/register/Register.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

namespace qor::bench {
namespace {

/// Both sets search from the third letter on.
constexpr std::size_t firstSearchingLetter = 2;

// Hands the round's number to the measurement, so that it can vary what it taps.
double medianOf(int rounds, const std::function<double(int)> &measure)
{
    Samples samples;
    for (int round = 0; round < rounds; ++round)
        samples.push_back(measure(round));
    return median(samples);
}

void measureTaps(Waiter &waiter, const Effort &effort, Record &figures)
{
    // The groups alternate as 2, 1, 2, 1, so every round opens a group other than the one just
    // opened.
    figures.set("openGroup",
                medianOf(effort.rounds, [&](int round) { return waiter.openGroup(2 - round % 2); }));
    // With 21 rounds the last one is number 20 and opens group 2, so group 1 is opened again for
    // the lines that follow.
    waiter.openGroup(1);
    figures.set("addLine", medianOf(effort.rounds, [&](int round) { return waiter.addLine(1 + round % 4); }));
    figures.set("openLine", medianOf(effort.rounds, [&](int) { return waiter.openLine(); }));

    // Each letter of the word counts by its own median, so the slowest is the worst letter and not a hiccup.
    std::vector<Samples> words(effort.rounds);
    for (Samples &word : words)
        word = waiter.search("lemon cake");
    Samples letters;
    // The letters before firstSearchingLetter start no search and would pull the median down. For
    // the ten characters of "lemon cake", indexes 2 to 9 leave eight medians.
    for (std::size_t letter = firstSearchingLetter; letter < words.front().size(); ++letter)
        letters.push_back(medianOf(effort.rounds, [&](int round) { return words[round][letter]; }));
    figures.set("keystroke", median(letters));
    figures.set("slowestKeystroke", *std::max_element(letters.begin(), letters.end()));
    figures.set("framesAtThePinPrompt", waiter.framesAtThePinPrompt());
    figures.set("framesAtRest", waiter.framesAtRest());
}

// Takes the present memory and not the peak, which could never show that memory was given back. By
// default the two readings follow order 100 and order 1000, so their difference covers 900 orders,
// with the cost of warming up already in the first. The first reading is set only if ordersBefore
// is between 1 and ordersAfter.
void measureGrowth(Waiter &waiter, const Effort &effort, Record &figures)
{
    for (int saved = 1; saved <= effort.ordersAfter; ++saved) {
        waiter.saveAnOrder();
        if (saved == effort.ordersBefore)
            figures.set("memoryBefore", presentMemory(QCoreApplication::applicationPid()));
    }
    figures.set("memoryAfter", presentMemory(QCoreApplication::applicationPid()));
}

/// Taps the first articles of the first group: the one with a name of its own, and one that shares.
void measureSwollenTaps(Waiter &waiter, Record &figures)
{
    // Both sets begin with the most-used articles, among them these.
    const Record taps{{"addOwn", waiter.addLine(1)},
                      {"addShared", waiter.addLine(2)},
                      {"openLine", waiter.openLine()},
                      {"openGroup", waiter.openGroup(1)},
                      {"search", std::ranges::max(waiter.search("shared name"))},
                      {"openPayment", waiter.openPayment()}};
    // The calls within the braces above run from left to right, so both lines are added before one
    // is opened, and payment comes last.
    figures.set("taps", taps);
    figures.set("slowestTap", std::ranges::max(taps.values(), {}, &Value::toNumber).toNumber());
}

/// Whether the terminal refused what the register sent, rather than taking it all.
bool awaitRefusal(test::Terminal &terminal)
{
    bool complete = false;
    // Subscribed before the terminal announces itself, so that the completion cannot be missed.
    const Subscription completion = StaticEventDispatcher::on(QORProtocol::SYNCHRONIZATION_COMPLETE,
                                                              [&](const StaticEvent &) { complete = true; });
    terminal.announce();
    const auto ended = [&] { return complete || terminal.app.startScreen().failed(); };
    // Lists of many megabytes may take minutes on a busy machine.
    for (int wait = 0; wait < 15 && !ended(); ++wait)
        std::ignore = test::eventually(ended);
    // Running out of waits is an error of the benchmark and must not be reported as a refusal or
    // as success.
    if (!ended())
        throw std::runtime_error("The terminal neither refused nor took the lists");
    return terminal.app.startScreen().failed();
}

/// Whether the register's customer list, asked for again as the customer popup does, has been taken.
bool refreshCustomers(test::Terminal &terminal)
{
    // Empty means that no answer has come yet, while false means that the refresh failed. The wait
    // therefore asks whether there is a value and not what it is.
    std::optional<bool> reached;
    // The subscription is held until the function returns, as dropping it early could lose the
    // answer.
    const Subscription refreshing =
        ordering::refreshCustomers(terminal.app, [&](bool taken) { reached = taken; });
    for (int wait = 0; wait < 15 && !reached; ++wait)
        std::ignore = test::eventually([&] { return reached.has_value(); });
    if (!reached)
        throw std::runtime_error("The customer list neither came nor failed");
    return *reached;
}

} // namespace

Value runSession(const standin::Register &standIn, ScreenSet set, SessionKind kind)
{
    QProcess session;
    // The child's errors go straight to the parent's error output, which keeps them out of the
    // JSON read below.
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    // Connected before the start, so that even a child that ends at once stops the loop. The loop
    // also lets this process handle its other events while the session runs.
    QObject::connect(&session, &QProcess::finished, &loop, &QEventLoop::quit);
    // The parent's own arguments are passed on behind the three for the session, without the
    // program name at index 0.
    session.start(QCoreApplication::applicationFilePath(),
                  QStringList{"--waiter", QString::number(standIn.port()),
                              QString::number(static_cast<int>(set)), QString::number(static_cast<int>(kind))}
                      + QCoreApplication::arguments().mid(1));
    // A process that fails to start never emits finished, so entering the loop then would wait
    // forever. The check below reports that case, as there is no output to decode.
    if (session.waitForStarted())
        loop.exec();

    const auto figures = json::decode(QString::fromUtf8(session.readAllStandardOutput()));
    if (!figures || session.exitStatus() != QProcess::NormalExit || session.exitCode() != 0)
        throw std::runtime_error("A session failed");
    return *figures;
}

// The arguments are read by place, in the order in which runSession writes them: port, set, kind.
// A change there has to be made here as well.
void serveAsSession(const QStringList &arguments, const Effort &effort)
{
    const quint16 port = arguments.value(0).toUShort();
    const auto kind = static_cast<SessionKind>(arguments.value(2).toInt());
    Record figures;
    if (kind == SessionKind::Refused || kind == SessionKind::Refreshing) {
        test::Terminal terminal{standin::Venue()};
        // Set before awaitRefusal announces the terminal, so that it calls the parent's register.
        Configuration::current().registerPort = port;
        const bool refused = awaitRefusal(terminal);
        figures.set("refused", refused);
        // Customers are asked for again only if the first lists were taken. After a refusal the
        // record has no "refreshed" entry at all.
        if (kind == SessionKind::Refreshing && !refused)
            figures.set("refreshed", refreshCustomers(terminal));
        // Read last, so that the peak includes the refresh.
        figures.set("peak", peakMemory(QCoreApplication::applicationPid()));
        std::puts(qPrintable(*json::encode(figures)));
        return;
    }

    Waiter waiter(port, static_cast<ScreenSet>(arguments.value(1).toInt()));
    if (kind == SessionKind::Saving) {
        measureGrowth(waiter, effort, figures);
    } else if (kind == SessionKind::Swollen) {
        measureSwollenTaps(waiter, figures);
        figures.set("peak", peakMemory(QCoreApplication::applicationPid()));
    } else {
        measureTaps(waiter, effort, figures);
        // The kernel's peak never falls while the process runs, so it has to be read before the
        // synchronisations. The second reading is then at least as high, and the difference is
        // what they added.
        figures.set("peak", peakMemory(QCoreApplication::applicationPid()));
        figures.set("synchronise",
                    medianOf(effort.synchronisations, [&](int) { return waiter.synchronise(); }));
        figures.set("peakAfterSynchronising", peakMemory(QCoreApplication::applicationPid()));
    }
    std::puts(qPrintable(*json::encode(figures)));
}

} // namespace qor::bench
