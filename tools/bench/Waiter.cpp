/*
 * Drives a terminal in this process with synthetic mouse and key events, and times each until its
 * frame is drawn. The public operations rest on `tap` and `pressKey`, which let a pause pass
 * before the timing starts, so that work put off by earlier input does not count. `bySet` picks
 * the item's name for the screen set in use. An item that is not shown, or a wait that runs out,
 * ends in a `std::runtime_error`.
 */
#include "bench/Waiter.h"

#include "platform/config/Configuration.h"
#include "screens/Items.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/store/AppMobileMaster.h"
#include "support/Waiting.h"

#include <QtTest/qtest_gui.h>

namespace qor::bench {
namespace {

/// A waiter's pause between two taps, and between two keys. The terminal's clock stands still unless it is
/// moved, and what it has put off until the next frame waits for it; a fade, which runs in real time, is
/// over.
constexpr Milliseconds pause(600);
constexpr Milliseconds keyPause(150);
constexpr std::chrono::seconds restSpan(1);

} // namespace

// The port and the screen set are stored before the screens are made and the terminal
// synchronises, and login follows the synchronisation.
Waiter::Waiter(quint16 registerPort, ScreenSet set)
    : m_set(set)
    , m_terminal(standin::Venue())
    , m_window(m_terminal.app, AppWindow::Motion::Instant)
{
    Configuration::current().registerPort = registerPort;
    AppMobileMaster::SaveData(static_cast<int>(set), StoreKey::Theme);
    m_terminal.useScreens(m_window);
    m_window.window().resize(720, 1280);
    m_window.window().show();
    m_window.window().requestActivate();
    m_terminal.synchronise();
    // Counted before `logIn`, as the prompt is gone afterwards.
    m_framesAtThePinPrompt = framesAtRest();
    m_terminal.logIn();
    draw();
}

int Waiter::framesAtRest()
{
    // Draws what is still due first, so that it is not counted as a frame at rest.
    draw();
    return test::framesAtRest(m_window.window(), restSpan);
}

double Waiter::synchronise()
{
    return millisecondsOf([this] { m_terminal.synchronise(); });
}

double Waiter::openGroup(int groupId)
{
    return tap("group:" + QString::number(groupId));
}

double Waiter::addLine(int articleId)
{
    return tap("article:" + QString::number(articleId));
}

double Waiter::openLine()
{
    // Only the opening is timed; the figure of the tap that leaves the editor is dropped.
    const double milliseconds = tap(bySet("btn_edit", "ordList/line:0/label"));
    tap(bySet("btn_cancel", "btn_back"));
    return milliseconds;
}

Samples Waiter::search(const QString &word)
{
    tap(bySet("btn_search", "search"));
    Samples letters;
    // Qt's codes for Latin letter keys are those of the capitals: "b" goes out as key 0x42 with
    // the text "b".
    for (const QChar letter : word)
        letters.push_back(pressKey(Qt::Key(letter.toUpper().unicode()), letter));

    if (m_set == ScreenSet::Single)
        tap("btn_close");
    else
        pressKey(Qt::Key_Return);
    return letters;
}

double Waiter::openPayment()
{
    const double milliseconds = tap(bySet("btn_payment", "btn_order"));
    tap(bySet("btn_close", "close"));
    return milliseconds;
}

void Waiter::saveAnOrder()
{
    addLine(1);
    addLine(2);
    if (m_set == ScreenSet::Tabbed)
        tap("btn_order");
    tap(bySet("btn_save", "save"));
    // In the single set both taps go to `btn_save`, so the second must wait until the row shows
    // that the first has taken effect.
    await([this] { return isShown(bySet("pos_tables_orders/row:0", "ordList/row:0")); });
    tap(bySet("btn_save", "apply"));
    // An empty order marks the end of the saving, so the next call does not add its lines to this
    // one.
    await([this] { return m_terminal.app.OrderArticles.empty(); });
}

QString Waiter::bySet(const char *single, const char *tabbed) const
{
    return m_set == ScreenSet::Single ? single : tabbed;
}

bool Waiter::isShown(const QString &path)
{
    draw();
    return !test::findItems(*m_window.window().contentItem(), path).isEmpty();
}

void Waiter::await(const std::function<bool()> &condition)
{
    // The condition alone is not enough: a message overlay that is still visible keeps the wait
    // going.
    if (!test::eventually([&] { return condition() && !MessageOverlay::IsVisible(); }))
        throw std::runtime_error("The terminal did not get there. Its log:\n"
                                 + test::Sandbox::log().toStdString());
}

double Waiter::tap(const QString &path)
{
    pauseFor(pause);
    if (!isShown(path))
        throw std::runtime_error("Nothing visible is named " + path.toStdString());
    QQuickItem &item = *test::findItems(*m_window.window().contentItem(), path).first();
    // The centre in scene coordinates: an unscaled item of 100 by 40 at (20, 300) is pressed at
    // (70, 320).
    const QPoint point = item.mapToScene(item.boundingRect().center()).toPoint();

    // A tap acts when the finger lifts; the pressed look has been drawn by then.
    QTest::mousePress(&m_window.window(), Qt::LeftButton, {}, point);
    draw();
    return millisecondsOf([&] {
        QTest::mouseRelease(&m_window.window(), Qt::LeftButton, {}, point);
        draw();
    });
}

double Waiter::pressKey(Qt::Key key, const QString &text)
{
    pauseFor(keyPause);
    return millisecondsOf([&] {
        QTest::sendKeyEvent(QTest::Click, &m_window.window(), key, text, {});
        draw();
    });
}

void Waiter::pauseFor(Milliseconds span)
{
    // The clock moves first, so that the draw shows what has fallen due; fades run in real time
    // and are waited for last.
    m_terminal.clock.advance(span);
    draw();
    test::awaitFades(m_window.window());
}

void Waiter::draw()
{
    test::settle();
    test::drawFrame(m_window.window());
}

} // namespace qor::bench
