/*
 * Builds the window with its workspace and launch picture, and carries out what the shell asks of
 * the screens. The start screen opens beneath the launch picture, which then fades and deletes
 * itself; the single or tabbed screens open in the same workspace. While it lives, it also lends
 * the device its file chooser.
 */
#include "app/window/AppWindow.h"

#include "app/start/MultiDPISplashScreen.h"
#include "app/start/SplashView.h"
#include "components/navigation/Forms.h"
#include "platform/device/Device.h"
#include "shell/QORRodod.h"
#include "single/SingleScreenSet.h"
#include "tabbed/TabbedScreenSet.h"

#include <QQuickItem>
#include <QScreen>

namespace qor {
namespace {

constexpr QSize designSize(720, 1280);
constexpr double monitorShare = 0.92; ///< Leaves room for the window's frame.

QSize sizeOn(const QScreen &screen)
{
    // With 1920 by 1080 available, the room is 1766 by 994, cut to 720 by 994, and the window
    // becomes 559 by 994. It never exceeds the design size.
    const QSize room = screen.availableSize() * monitorShare;
    return designSize.scaled(room.boundedTo(designSize), Qt::KeepAspectRatio);
}

// Runs within the constructor's initializer list, so that the content item has its size before the
// workspace is built on it.
QQuickItem &prepared(QQuickWindow &window)
{
    window.setTitle(QORRodod::AppName);
    window.setColor(Qt::black);
    window.setMinimumSize(designSize / 4);
    window.resize(sizeOn(*window.screen()));
    window.contentItem()->setSize(window.size());
    return *window.contentItem();
}

} // namespace

AppWindow::AppWindow(QORRodod &app, Motion motion)
    : m_app(app)
    , m_workspace(m_engine, prepared(m_window), motion == Motion::Animated)
    , m_fileChooser(app, m_workspace)
    , m_launchPicture(createItem(m_engine, "LaunchPicture",
                                 {{"parent", QVariant::fromValue(m_window.contentItem())},
                                  {"source", MultiDPISplashScreen::imageFor(*m_window.screen())}}))
{
    Device::current().setFileChooser(&m_fileChooser);
}

AppWindow::~AppWindow()
{
    // The device holds a plain pointer to a member of this window, so it must be cleared before
    // that member goes.
    Device::current().setFileChooser(nullptr);
}

void AppWindow::showStartScreen(StartScreenState &state)
{
    m_workspace.showAlone(viewFactory<SplashView>(m_app, std::ref(state)));
    if (!m_launchPicture)
        return;
    // It fades over the start screen, and goes when it has.
    QQuickItem &launchPicture = *m_launchPicture;
    // The picture is sending this signal itself, so it is deleted later rather than at once, and
    // released first so that the unique_ptr does not delete it too. The null check covers a second
    // connection, made when the start screen is asked for again during the fade.
    QObject::connect(&launchPicture, &QQuickItem::opacityChanged, &launchPicture, [this] {
        if (m_launchPicture && qFuzzyIsNull(m_launchPicture->opacity()))
            m_launchPicture.release()->deleteLater();
    });
    // Comes after the connection, so that no change of opacity is missed.
    launchPicture.setProperty("leaving", true);
}

void AppWindow::showSingleScreenSet()
{
    openSingleScreenSet(m_workspace, m_app);
}

void AppWindow::showTabbedScreenSet()
{
    openTabbedScreenSet(m_workspace, m_app);
}

void AppWindow::showAlertMark(double x, double y, const QString &text)
{
    m_workspace.showAlertMark({x, y}, text);
}

void AppWindow::toggleTabs(QObject *view, bool visible)
{
    // The shell knows views only as plain objects; one that is no View, or null, is ignored.
    if (auto *screen = qobject_cast<View *>(view))
        screen->setTabBarVisible(visible);
}

void AppWindow::exit()
{
    m_window.close();
}

} // namespace qor
