#include "bench/Session.h"

#include "bench/Waiter.h"
#include "platform/value/Json.h"
#include "standin/register/Register.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

namespace qor::bench {
namespace {

/// Both sets search from the third letter on.
constexpr std::size_t firstSearchingLetter = 2;

double medianOf(int rounds, const std::function<double(int)> &measure)
{
    Samples samples;
    for (int round = 0; round < rounds; ++round)
        samples.push_back(measure(round));
    return median(samples);
}

void measureTaps(Waiter &waiter, const Effort &effort, Record &figures)
{
    figures.set("openGroup",
                medianOf(effort.rounds, [&](int round) { return waiter.openGroup(2 - round % 2); }));
    waiter.openGroup(1);
    figures.set("addLine", medianOf(effort.rounds, [&](int round) { return waiter.addLine(1 + round % 4); }));
    figures.set("openLine", medianOf(effort.rounds, [&](int) { return waiter.openLine(); }));

    // Each letter of the word counts by its own median, so the slowest is the worst letter and not a hiccup.
    std::vector<Samples> words(effort.rounds);
    for (Samples &word : words)
        word = waiter.search("lemon cake");
    Samples letters;
    for (std::size_t letter = firstSearchingLetter; letter < words.front().size(); ++letter)
        letters.push_back(medianOf(effort.rounds, [&](int round) { return words[round][letter]; }));
    figures.set("keystroke", median(letters));
    figures.set("slowestKeystroke", *std::max_element(letters.begin(), letters.end()));
    figures.set("framesAtThePinPrompt", waiter.framesAtThePinPrompt());
    figures.set("framesAtRest", waiter.framesAtRest());
}

void measureGrowth(Waiter &waiter, const Effort &effort, Record &figures)
{
    for (int saved = 1; saved <= effort.ordersAfter; ++saved) {
        waiter.saveAnOrder();
        if (saved == effort.ordersBefore)
            figures.set("memoryBefore", presentMemory(QCoreApplication::applicationPid()));
    }
    figures.set("memoryAfter", presentMemory(QCoreApplication::applicationPid()));
}

} // namespace

Value runSession(const standin::Register &standIn, ScreenSet set, bool savesOrders)
{
    QProcess session;
    session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&session, &QProcess::finished, &loop, &QEventLoop::quit);
    session.start(QCoreApplication::applicationFilePath(),
                  QStringList{"--waiter", QString::number(standIn.port()),
                              QString::number(static_cast<int>(set)), savesOrders ? "saving" : "tapping"}
                      + QCoreApplication::arguments().mid(1));
    if (session.waitForStarted())
        loop.exec();

    const auto figures = json::decode(QString::fromUtf8(session.readAllStandardOutput()));
    if (!figures || session.exitStatus() != QProcess::NormalExit || session.exitCode() != 0)
        throw std::runtime_error("A session failed");
    return *figures;
}

void serveAsSession(const QStringList &arguments, const Effort &effort)
{
    Waiter waiter(arguments.value(0).toUShort(), static_cast<ScreenSet>(arguments.value(1).toInt()));
    Record figures;
    if (arguments.value(2) == "saving") {
        measureGrowth(waiter, effort, figures);
    } else {
        measureTaps(waiter, effort, figures);
        figures.set("peak", peakMemory(QCoreApplication::applicationPid()));
        figures.set("synchronise",
                    medianOf(effort.synchronisations, [&](int) { return waiter.synchronise(); }));
        figures.set("peakAfterSynchronising", peakMemory(QCoreApplication::applicationPid()));
    }
    std::puts(qPrintable(*json::encode(figures)));
}

} // namespace qor::bench
