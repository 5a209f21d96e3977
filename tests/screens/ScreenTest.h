#pragma once

#include "fixtures/TerminalTest.h"

#include <QColor>
#include <QRectF>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

namespace qor {
class AppWindow;
class Workspace;
} // namespace qor

void PrintTo(const QColor &color, std::ostream *out);

namespace qor::test {

/// A terminal with its real window, 720 x 1280, driven by real taps and keys. Transitions are instant.
///
/// A path names a visible item by its objectName, within others if need be: "btn_save", "MessageBox/title",
/// "pos_order/row:2/qty". Of several, the one in the topmost modal layer counts, else the first from the top
/// left. Whatever needs an item waits for it and scrolls to it; if it does not come, the test ends there.
class ScreenTest : public TerminalTest {
public:
    explicit ScreenTest(standin::Venue venue = demoVenue());
    ~ScreenTest() override;

    /// Logs in, up to the set's first screen.
    void openSingleSet(const demo::User &user = demo::Manager);
    void openTabbedSet(const demo::User &user = demo::Manager);

    // Looking

    /// The class name of the screen that is shown, whatever lies over it.
    QString currentView();
    /// As things stand now, without waiting or scrolling.
    bool isShown(const QString &path);
    [[nodiscard]] bool appears(const QString &path);
    [[nodiscard]] bool disappears(const QString &path);
    QQuickItem &item(const QString &path);
    QVariant property(const QString &path, const char *name);
    QColor color(const QString &path, const char *name = "color");
    bool isEnabled(const QString &path);
    bool hasKeyboard(const QString &path);
    /// In design pixels of the whole application.
    QRectF bounds(const QString &path);
    /// The text of a label, button or field; for anything else, its labels joined by "\n".
    QString text(const QString &path);
    /// The text of each item that matches, in reading order. A trailing * matches any rest: "grid/article:*".
    /// A long list has only the rows on screen and a few beyond.
    QStringList texts(const QString &path);
    /// Likewise, their objectNames.
    QStringList names(const QString &path);
    /// Every label that is visible in the item, in reading order.
    QStringList labelsIn(const QString &path);

    /// Before the terminal starts: as a device that was set to that language.
    static void useLanguage(const QString &code);

    // Acting. Tapping an item that something covers ends the test; a disabled one may be tapped.

    void tap(const QString &path) { tapAt(path, 0.5); }
    /// At a fraction of its width.
    void tapAt(const QString &path, double fraction);
    void tapFromRight(const QString &path, double distance);
    /// Whatever lies at that point, in design pixels.
    void tapPoint(const QPointF &point);
    /// Two taps on the same spot, a few milliseconds apart, whatever the first does to the screen.
    void doubleTap(const QString &path);
    void tapBackdrop() { tapPoint({4, 4}); }
    void press(const QString &path);
    void release();
    void longPress(const QString &path);
    /// Into whatever has the keyboard.
    void type(const QString &text);
    /// Taps the field and replaces its text.
    void fill(const QString &path, const QString &text);
    void pressKey(Qt::Key key);
    void pressEnter() { pressKey(Qt::Key_Return); }
    void pressBack() { pressKey(Qt::Key_Escape); }
    /// Opens the drop-down and taps the entry.
    void choose(const QString &path, int index);

    // The topmost dialog

    QString dialogTitle() { return text("MessageBox/title"); }
    QString dialogMessage() { return text("MessageBox/message"); }
    /// Taps btn_ok, btn_cancel, btn_yes or btn_no, and lets the 200 ms of closing pass.
    void tapDialog(const QString &button = QStringLiteral("btn_ok"));
    /// Waits for the dialog that says that the order may or may not have been saved, paid or cancelled (its
    /// alerts entry), checks that it names the order and its total, and taps it away.
    void expectToldInDoubt(const QString &entry, const QString &order, const QString &total = {});
    /// Waits for the wait overlay to say so, checks that it still does once the timed steps are over, and
    /// taps it away.
    void expectWaitKeepsSaying(const QString &message);

    // The window

    void resize(int width, int height);
    /// Writes <name>.png into the folder that the environment variable QOR_SCREENSHOTS names, if it is set.
    void screenshot(const QString &name);
    /// Runs what is waiting, then lays the window out and draws it.
    void nextFrame();
    /// The frames that the window draws in a quarter of a second with nobody touching it (see Items.h). The
    /// transitions between screens stay instant.
    int framesAtRest();
    QQuickWindow &window();
    Workspace &workspace();

private:
    void openSet(int theme, const demo::User &user);
    void pressAt(const QPointF &scenePoint);

    std::unique_ptr<AppWindow> m_window;
    QPoint m_finger;
};

} // namespace qor::test
