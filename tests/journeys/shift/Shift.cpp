#include "journeys/shift/Shift.h"

#include "journeys/shift/Require.h"
#include "screens/Items.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"

#include <QQuickWindow>
#include <QRegularExpression>

#include <iostream>

namespace qor::test {
namespace {

constexpr int ShortShift = 300;
constexpr int DiaryLength = 100;
constexpr int LateReplyPercent = 35;
constexpr std::chrono::seconds LongestWait(8);
/// The layout is the same at any scale, and drawing takes most of the time.
constexpr QSize SmallWindow(180, 320);

// A variable that is set but is no number counts as 0, not as the usual value.
int setting(const char *variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

// The ledger's books start from nothing, so the register must not hold the demo's orders.
standin::Venue emptyCafe()
{
    standin::Venue venue = demoVenue();
    venue.orders.clear();
    return venue;
}

} // namespace

Shift::Shift()
    : ScreenTest(emptyCafe())
    , seed(setting("QOR_SHIFT_SEED", 1))
    , dice(seed)
    , ledger(standIn, app)
    , m_mishaps(standIn, app, dice)
{
}

void Shift::work()
{
    resize(SmallWindow.width(), SmallWindow.height());
    app.printerSelected = Record{{"queue_name", demo::printer::Bar}};
    m_mishaps.begin(window());
    m_noting = m_mishaps.happened.connect([this](const QString &event) { note("  " + event); });

    const int length = setting("QOR_SHIFT_ACTIONS", ShortShift);
    for (int done = 0; done < length; ++done) {
        try {
            step();
        } catch (const std::runtime_error &broken) {
            screenshot("shift");
            // FAIL() also returns from work(), so neither the counts nor the check for a payment
            // below follows a broken shift.
            FAIL() << m_diary.join('\n').toStdString() << "\nQOR_SHIFT_SEED=" << seed << ", action "
                   << done + 1 << ": " << broken.what();
        }
    }
    for (const auto &[event, count] : m_counts.asKeyValueRange())
        std::cout << count << '\t' << event.toStdString() << '\n';
    EXPECT_GT(ledger.invoiceCount(), 0) << "A shift without a payment proves little";
}

void Shift::step()
{
    // The dice are rolled only while a reply is held; otherwise that reply stays held and another
    // action is drawn.
    const bool late = m_mishaps.holdsAReply() && dice.percent(LateReplyPercent);
    const Action action = late ? Action{"get a late reply", 1, [this] { m_mishaps.answerLate(); }}
                          : ledger.holdsADoubt() ? draw(lettingGo())
                                                 : draw(choices());
    note(action.name);
    // This comes before the action, since it sets the register's behaviour for it. While a doubt
    // is held the register stays calm.
    m_mishaps.roll(ledger.holdsADoubt());
    action.perform();
    auditNumbersShown();
    m_mishaps.awaitQuiet();
    const auto doubt = m_mishaps.takeDoubt();
    if (doubt) {
        // The doubt is checked before clearTheScreen(), which taps away the very message that the
        // waiter must have been shown.
        auditTheDoubt(*doubt);
        ledger.leaveInDoubt(doubt->carriedOut);
    }
    if (const auto uncancelled = m_mishaps.takeUncancelled())
        ledger.leaveUncancelled(*uncancelled);
    clearTheScreen();
    m_mishaps.audit();
    // After a late reply or a doubt, what was paid for may still be ordered; the other checks of
    // the books hold as ever.
    ledger.audit(late || doubt);
}

Shift::Action Shift::draw(const Actions &actions)
{
    std::vector<const Action *> lots;
    // Each action gets as many lots as its weight: weights 3 and 1 make four lots, and the first
    // is drawn three times in four. A weight of 0 adds none, so an action without anything to
    // perform is never drawn.
    for (const Action &action : actions)
        lots.insert(lots.end(), action.weight, &action);
    require(!lots.empty(), "There is nothing to do on " + currentView());
    return *lots[dice.below(lots.size())];
}

void Shift::auditNumbersShown()
{
    // The longest amount that can be counted, 90.071.992.547.409,91 or a quantity of 9.007.199.254.740,991,
    // has 21 characters; one of the register's that cannot is shown as the mark.
    static const QRegularExpression tooLong(QStringLiteral(R"(\d[\d.,]{24,})"));
    for (const QString &shown : labelTexts(*window().contentItem())) {
        // A match takes a digit and at least 24 more digits, dots or commas, so 21 characters pass
        // and 25 do not.
        const QRegularExpressionMatch found = tooLong.match(shown);
        require(!found.hasMatch(),
                "A number is shown in hundreds of digits: " + found.captured().left(40) + "…");
    }
}

/// Told at once, and in the words of what was asked for, since the waiter must look at the register before
/// tapping again: by the wait, or where none was left open, by a box that names the order.
void Shift::auditTheDoubt(const Mishaps::Doubt &doubt)
{
    const QString kind = doubt.type == "SavePosition"      ? "save"
                         : doubt.type == "InvoicePosition" ? "invoice"
                                                           : "cancel";
    if (MessageOverlay::IsVisible() && MessageOverlay::Message() == Lang::labels("no_answer_" + kind))
        return;
    const auto blank = [](const char *mark) { return QRegularExpression::escape(mark); };
    // The text is escaped before its marks are replaced, so the marks are sought in escaped form
    // too: ##ORDER## has become \#\#ORDER\#\#. Replacing first would escape the wildcards as well.
    const QString box = QRegularExpression::escape(Lang::alerts("order_in_doubt_" + kind + ".text"))
                            .replace(blank("##ORDER##"), ".*")
                            .replace(blank("##TOTAL##"), ".*");
    const QString told = dialog()                      ? dialogMessage()
                         : MessageOverlay::IsVisible() ? MessageOverlay::Message()
                                                       : QString();
    require(QRegularExpression(QRegularExpression::anchoredPattern(box)).match(told).hasMatch(),
            doubt.type + " was left in doubt, and the waiter was told: \"" + told + '"');
}

void Shift::clearTheScreen()
{
    m_mishaps.awaitQuiet();
    if (MessageOverlay::IsVisible()) {
        note("  wait tapped away");
        const QString screen = currentView();
        clock.advance(LongestWait);
        // The wait for a cancel ends by leading on to the next screen, which may have a wait of its own.
        if (currentView() != screen)
            return clearTheScreen();
        if (isShown("MessageOverlay"))
            tapBackdrop();
        require(!isShown("MessageOverlay"), "The wait cannot be left: " + MessageOverlay::Message());
    }
    if (dialog()) {
        note("  told: " + dialogTitle());
        tapDialog();
        require(!dialog(), "One dialog follows another");
    }
    // Tapping a wait or dialog away may set off a request, which must end before the audits.
    m_mishaps.awaitQuiet();
}

void Shift::note(const QString &event)
{
    ++m_counts[event];
    m_diary.append(event);
    // A loop, since tapping and typing add their details to the diary without trimming it. The
    // counts keep what the diary drops.
    while (m_diary.size() > DiaryLength)
        m_diary.removeFirst();
}

Shift::Action Shift::tapping(const QString &name, int weight, const QString &path)
{
    return {name, weight, [this, path] {
                m_diary.append("    " + path);
                tap(path);
            }};
}

Shift::Action Shift::tappingAny(const QString &name, int weight, const QString &pattern)
{
    // A weight of 0 skips both the search and the dice. Otherwise the name found replaces what
    // follows the pattern's last slash.
    const QStringList found = weight > 0 ? names(pattern) : QStringList();
    if (found.isEmpty())
        return {name, 0, {}};
    return tapping(name, weight,
                   pattern.left(pattern.lastIndexOf('/') + 1) + found[dice.below(found.size())]);
}

Shift::Action Shift::typing(const QString &name, int weight, const QString &path, const QStringList &texts)
{
    // The text is drawn as the action is built, so the dice move on even if another action is
    // performed.
    return {name, weight, [this, path, text = texts[dice.below(texts.size())]] {
                m_diary.append("    " + text);
                fill(path, text);
            }};
}

Shift::Action Shift::goingBack(const QString &name, int weight)
{
    return {name, weight, [this] { pressBack(); }};
}

// Most lie around the billion pieces that a line counts, or far above it. The last has more digits
// than a double holds and reads as 2.5.
const QStringList Shift::EdgeQuantities{"1000000000",         "999999999,9",        "1000000000,001",
                                        "1000000001",         "999999999,5",        "10000000000000",
                                        "123456789012345678", "2,50000000000000001"};
// These lie around a million million, to the cent. The last is one that a double still tells from
// 3.5.
const QStringList Shift::EdgePrices{"1000000000000", "999999999999,99", "1000000000000,01",
                                    "1000000000001", "100000000000000", "3,500000000000001"};

/// Few, so that their lines meet.
QString Shift::anyArticle()
{
    using namespace demo::article;
    // Espresso is listed twice, so it comes up two times in five.
    return "article:" + QString::number(dice.oneOf({Espresso, Espresso, Cappuccino, Burger, Lager}));
}

QString Shift::anyLine(const QString &prefix)
{
    return prefix + QString::number(dice.below(std::max(1, lineCount())));
}

} // namespace qor::test
