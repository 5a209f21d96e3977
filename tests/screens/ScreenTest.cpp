/*
 * Drives the application's window with mouse and key events and reads back what it shows. An
 * action on a path gets its target from item, which waits and scrolls until a match exists, and
 * its point from reach, which throws if something would take the tap. nextFrame runs pending work
 * and draws, so that lookups see the current layout. pressAt stores the finger's position for
 * release, so both land on the same spot. Delays inside the application are passed by advancing
 * the test's clock.
 */
#include "screens/ScreenTest.h"

#include "app/window/AppWindow.h"
#include "components/buttons/LongPress.h"
#include "components/navigation/View.h"
#include "screens/Items.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"

#include <QDir>
#include <QtTest/qtest_gui.h>

void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace qor::test {
namespace {

constexpr Milliseconds dialogClosing{200};
/// Long enough for a few frames of anything that keeps moving.
constexpr Milliseconds restSpan{250};

// An exception leaves helpers of any return type and the test body at once. A GoogleTest ASSERT
// returns just from the function it stands in, which has to be void.
[[noreturn]] void endTest(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

// x is in the item's own coordinates, and the point lies at half its height. It is mapped after
// scrollIntoView, because scrolling moves the item in the scene.
QPointF reach(QQuickItem &item, double x)
{
    scrollIntoView(item);
    const QPointF point = item.mapToScene({x, item.height() / 2});
    if (const QString obstacle = obstacleTo(item, point); !obstacle.isEmpty())
        endTest("Cannot tap " + item.objectName() + ": " + obstacle);
    return point;
}

QQuickItem &stageOf(QQuickWindow &window)
{
    return *findItems(*window.contentItem(), "modalLayer").first();
}

} // namespace

ScreenTest::ScreenTest(standin::Venue venue)
    : TerminalTest(std::move(venue))
    , m_window(std::make_unique<AppWindow>(app, AppWindow::Motion::Instant))
{
    useScreens(*m_window);
    // For scripts/screenshots. In another language or shape a test's own expectations need not hold.
    if (const QString language = qEnvironmentVariable("QOR_SCREENSHOT_LANGUAGE"); !language.isEmpty())
        useLanguage(language);
    // "720x1280" splits into width 720 and height 1280. A part that is absent or not a number
    // becomes 0.
    const QStringList size = qEnvironmentVariable("QOR_SCREENSHOT_SIZE", "720x1280").split(u'x');
    window().resize(size.value(0).toInt(), size.value(1).toInt());
    window().show();
    window().requestActivate();
    // Key events follow the focus, so the window has to be active, not just exposed, before the
    // first input.
    if (!eventually([this] { return window().isExposed() && window().isActive(); }))
        endTest("The window did not open");
}

// Defined here because the header merely declares AppWindow, and unique_ptr needs the complete
// type to destroy it.
ScreenTest::~ScreenTest() = default;

void ScreenTest::useLanguage(const QString &code)
{
    AppMobileMaster::SaveData(Record{{"id", code}}, StoreKey::Language);
}

void ScreenTest::openSingleSet(const demo::User &user)
{
    openSet(QORRodod::SINGLE_SCREEN_THEME, user);
}

void ScreenTest::openTabbedSet(const demo::User &user)
{
    openSet(0, user);
}

void ScreenTest::openSet(int theme, const demo::User &user)
{
    AppMobileMaster::SaveData(theme, StoreKey::Theme);
    app.themeSelected = theme; // In case the terminal has been started already.
    logIn(user);
    nextFrame();
}

QString ScreenTest::currentView()
{
    nextFrame();
    return workspace().currentView() ? workspace().currentView()->name() : QString();
}

bool ScreenTest::isShown(const QString &path)
{
    nextFrame();
    return !findItems(*window().contentItem(), path).isEmpty();
}

bool ScreenTest::appears(const QString &path)
{
    return eventually([&] { return isShown(path); });
}

bool ScreenTest::disappears(const QString &path)
{
    return eventually([&] { return !isShown(path); });
}

QQuickItem &ScreenTest::item(const QString &path)
{
    QQuickItem &root = *window().contentItem();
    // Lists are paged only if no match is visible yet. findByScrolling leaves the list where it
    // found the item, so the search below finds it again and first() has something to return.
    if (!eventually([&] { return isShown(path) || findByScrolling(root, path); }))
        endTest("Nothing visible is named " + path + " on " + currentView());
    return *findItems(root, path).first();
}

QVariant ScreenTest::property(const QString &path, const char *name)
{
    // An unknown name reads as an invalid QVariant. Ending the test here keeps a misspelt name
    // from passing as 0, black or an empty text.
    const QVariant value = item(path).property(name);
    if (!value.isValid())
        endTest(path + " has no property " + name);
    return value;
}

QColor ScreenTest::color(const QString &path, const char *name)
{
    return property(path, name).value<QColor>();
}

bool ScreenTest::isEnabled(const QString &path)
{
    return item(path).isEnabled();
}

bool ScreenTest::hasKeyboard(const QString &path)
{
    const QQuickItem &field = item(path);
    // The focus may sit on an inner text input, so a field also counts when it holds the window's
    // focus item.
    return field.hasActiveFocus() || field.isAncestorOf(window().activeFocusItem());
}

QRectF ScreenTest::bounds(const QString &path)
{
    const QQuickItem &found = item(path);
    // Mapping to the stage takes out any scale between it and the window. tapPoint maps the other
    // way, so a point within these bounds can be handed to it as it is.
    return found.mapRectToItem(&stageOf(window()), {0, 0, found.width(), found.height()});
}

QString ScreenTest::text(const QString &path)
{
    return textOf(item(path));
}

QStringList ScreenTest::texts(const QString &path)
{
    nextFrame();
    QStringList result;
    for (QQuickItem *found : findItems(*window().contentItem(), path))
        result.append(textOf(*found));
    return result;
}

QStringList ScreenTest::names(const QString &path)
{
    nextFrame();
    QStringList result;
    for (const QQuickItem *found : findItems(*window().contentItem(), path))
        result.append(found->objectName());
    return result;
}

QStringList ScreenTest::labelsIn(const QString &path)
{
    return labelTexts(item(path));
}

void ScreenTest::tapAt(const QString &path, double fraction)
{
    QQuickItem &target = item(path);
    pressAt(reach(target, target.width() * fraction));
    release();
}

void ScreenTest::tapFromRight(const QString &path, double distance)
{
    // Turns the distance into a fraction: 20 from the right of an item 200 wide gives 1 - 20 / 200
    // = 0.9, a tap at x 180.
    tapAt(path, 1 - distance / item(path).width());
}

void ScreenTest::tapPoint(const QPointF &point)
{
    nextFrame();
    pressAt(stageOf(window()).mapToScene(point));
    release();
}

void ScreenTest::doubleTap(const QString &path)
{
    QQuickItem &target = item(path);
    // One call sends both clicks to a point that was worked out before the first, so the second
    // lands there even if the first has changed what lies under it.
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, reach(target, target.width() / 2).toPoint());
    nextFrame();
}

void ScreenTest::press(const QString &path)
{
    QQuickItem &target = item(path);
    pressAt(reach(target, target.width() / 2));
}

void ScreenTest::pressAt(const QPointF &scenePoint)
{
    m_finger = scenePoint.toPoint();
    QTest::mousePress(&window(), Qt::LeftButton, {}, m_finger);
}

void ScreenTest::release()
{
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, m_finger);
    nextFrame();
}

void ScreenTest::longPress(const QString &path)
{
    press(path);
    // The threshold has to pass while the finger is still down, and nextFrame runs what has fallen
    // due before the release arrives.
    clock.advance(Milliseconds(LongPress::LONG_PRESS_THRESHOLD));
    nextFrame();
    release();
}

void ScreenTest::type(const QString &text)
{
    nextFrame();
    // Qt's key codes for Latin letters are those of the capitals, so 'a' goes out as Key_A. The
    // text sent with it keeps the case, and no Shift is pressed.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key(letter.toUpper().unicode()), QString(letter),
                            {});
    nextFrame();
}

void ScreenTest::fill(const QString &path, const QString &text)
{
    tap(path);
    if (!hasKeyboard(path))
        endTest(path + " does not take the keyboard");
    // Select all makes the first typed letter replace the old text. With an empty text nothing
    // would be typed, so Backspace deletes the selection instead.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    type(text);
}

void ScreenTest::pressKey(Qt::Key key)
{
    nextFrame();
    QTest::keyClick(&window(), key);
    nextFrame();
}

void ScreenTest::choose(const QString &path, int index)
{
    tap(path);
    tap("DropDownList/option:" + QString::number(index));
}

void ScreenTest::tapDialog(const QString &button)
{
    tap("MessageBox/" + button);
    clock.advance(dialogClosing);
    nextFrame();
}

void ScreenTest::expectToldInDoubt(const QString &entry, const QString &order, const QString &total)
{
    // A failed ASSERT leaves this helper, while the test goes on after the call.
    ASSERT_TRUE(eventually([] { return dialog() != nullptr; }));
    EXPECT_EQ(dialogTitle(), Lang::alerts(entry + ".title"));
    // With the default empty total, the ##TOTAL## token is simply removed from the expected
    // message.
    EXPECT_EQ(dialogMessage(),
              Lang::alerts(entry + ".text").replace("##ORDER##", order).replace("##TOTAL##", total));
    tapDialog();
}

void ScreenTest::expectWaitKeepsSaying(const QString &message)
{
    ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == message; }));
    // Lets timers of up to eight seconds fall due and settle run them, so a message that one of
    // them replaced or took away would be noticed.
    clock.advance(std::chrono::seconds(8));
    settle();
    EXPECT_EQ(text("MessageOverlay/message"), message);
    tap("MessageOverlay");
    EXPECT_FALSE(isShown("MessageOverlay"));
}

void ScreenTest::resize(int width, int height)
{
    window().resize(width, height);
    // Waits for the content item rather than the window, because the items are laid out by its
    // size and it follows the window's resize event.
    if (!eventually([&] { return window().contentItem()->size() == QSizeF(width, height); }))
        endTest("The window kept its size");
    nextFrame();
}

void ScreenTest::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("QOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    nextFrame();
    // mkpath also succeeds when the folder exists, so many screenshots can share one.
    EXPECT_TRUE(QDir().mkpath(folder) && window().grabWindow().save(folder + "/" + name + ".png"));
}

void ScreenTest::nextFrame()
{
    // Pending work can still change items, so it runs first and the frame then shows its outcome.
    settle();
    drawFrame(window());
}

int ScreenTest::framesAtRest()
{
    // Settles first, so that work still waiting does not add frames to the count. The test::
    // qualifier is needed because this member hides the free function of the same name.
    settle();
    return test::framesAtRest(window(), restSpan);
}

QQuickWindow &ScreenTest::window()
{
    return m_window->window();
}

Workspace &ScreenTest::workspace()
{
    return m_window->workspace();
}

} // namespace qor::test
