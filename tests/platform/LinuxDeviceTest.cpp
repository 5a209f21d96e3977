#include "platform/device/linux/LinuxDevice.h"

#include "platform/config/Configuration.h"
#include "platform/device/Tray.h"
#include "platform/files/Files.h"
#include "platform/time/ManualClock.h"
#include "support/PrivateBus.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

namespace qor::test {
namespace {

using namespace std::chrono_literals;
using Outcome = CameraResult::Outcome;

/// The argument that the device adds is $0 to the script.
QStringList script(const QString &text)
{
    return {"sh", "-c", text};
}

/// A service of the desktop, on a connection of its own. It notes each call and answers 42.
class DesktopService final : public QDBusVirtualObject {
public:
    DesktopService(const QString &name, const QString &path)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        EXPECT_TRUE(bus.registerVirtualObject(path, this) && bus.registerService(name));
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &bus) override
    {
        const QString text = call.member() + u' ' + call.arguments().last().toString();
        QMetaObject::invokeMethod(this, [this, text] { calls.append(text); });
        return bus.send(call.createReply(42U));
    }

    QStringList calls;
};

/// What a desktop gets when it calls this process, as one line.
QString askOverBus(const QStringList &pathMethodAndArguments)
{
    QProcess call;
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start("dbus-send",
               QStringList{"--print-reply=literal", "--dest=" + QDBusConnection::sessionBus().baseService()}
                   + pathMethodAndArguments);
    EXPECT_TRUE(eventually([&] { return call.state() == QProcess::NotRunning; }));
    return call.readAll().simplified();
}

class LinuxDeviceTest : public testing::Test {
protected:
    ~LinuxDeviceTest() override { Configuration::current() = {}; }

    /// Lets go of the intent as the terminal does with a receipt, which must report back all the same.
    Status sendIntent(const QStringList &command, const QString &uri = "intent:x")
    {
        Configuration::current().intentCommand = command;
        const auto outcome = std::make_shared<std::optional<Status>>();
        device.sendIntent(uri, [outcome](const Status &status) { *outcome = status; }).detach();
        EXPECT_FALSE(*outcome) << "never before the call has returned";
        EXPECT_TRUE(eventually([&] { return outcome->has_value(); }));
        return outcome->value_or(Status());
    }

    CameraResult takePicture(const QStringList &command)
    {
        Configuration::current().cameraCommand = command;
        std::optional<CameraResult> result;
        const Subscription waiting = device.takePicture([&](const CameraResult &told) { result = told; });
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value();
    }

    QTemporaryDir folder;
    LinuxDevice device;
};

TEST_F(LinuxDeviceTest, AnIntentReachesItsCommandAsOneUntouchedArgument)
{
    const QString uri = "intent:#Intent;S.text=a b $(echo x) 'č' \"*\";end";
    const QString file = folder.filePath("uri");
    EXPECT_TRUE(sendIntent(script(R"(printf %s "$0" > )" + file), uri));
    EXPECT_EQ(*files::read(file), uri.toUtf8());
}

TEST_F(LinuxDeviceTest, AnIntentThatIsNotHandedOverSaysWhy)
{
    EXPECT_TRUE(sendIntent({"/no/such/program"}).error().contains("did not start"));
    EXPECT_EQ(sendIntent(script("exit 3")).error(), "sh ended with exit code 3");
    EXPECT_EQ(sendIntent(script("kill -9 $$")).error(), "sh crashed");
    // Linux takes no single argument of more than 128 KiB.
    EXPECT_TRUE(sendIntent({"true"}, QString(200'000, u'x')).error().contains("did not start"));
    EXPECT_TRUE(sendIntent({"true"}));
}

TEST_F(LinuxDeviceTest, AnIntentGoesOutEvenWhenNobodyWaitsForIt)
{
    const QString file = folder.filePath("printed");
    Configuration::current().intentCommand = {"touch"};
    device.sendIntent(file, [](const Status &) { ADD_FAILURE(); }).cancel();
    EXPECT_TRUE(eventually([&] { return QFile::exists(file); }));
}

TEST_F(LinuxDeviceTest, TheCameraCommandTellsFourOutcomesApart)
{
    const CameraResult taken = takePicture(script(R"(printf jpeg > "$0")"));
    ASSERT_EQ(taken.outcome, Outcome::Picture);
    EXPECT_EQ(*files::read(taken.path), "jpeg");

    const std::pair<QStringList, Outcome> cases[] = {
        {script("exit 0"), Outcome::Cancelled}, // although the last picture was there
        {script("exit 77"), Outcome::Refused},  {script(R"(printf half > "$0"; exit 1)"), Outcome::Error},
        {{"/no/such/program"}, Outcome::Error}, {{}, Outcome::Error}, // no command and no chooser
    };
    for (const auto &[command, outcome] : cases) {
        const CameraResult result = takePicture(command);
        EXPECT_EQ(result.outcome, outcome) << command.join(u' ').toStdString();
        EXPECT_EQ(result.error.isEmpty(), outcome != Outcome::Error);
    }
}

TEST_F(LinuxDeviceTest, WithoutACameraCommandTheChooserPicksThePicture)
{
    struct : FileChooser {
        std::optional<QString> answer;
        Subscription choose(const FileRequest &, Handler handler) override
        {
            handler(answer);
            return {};
        }
    } chooser;
    device.setFileChooser(&chooser);

    EXPECT_EQ(takePicture({}).outcome, Outcome::Cancelled);
    chooser.answer = "/pictures/cake.jpg";
    const CameraResult picked = takePicture({});
    EXPECT_EQ(picked.outcome, Outcome::Picture);
    EXPECT_EQ(picked.path, "/pictures/cake.jpg");
}

TEST_F(LinuxDeviceTest, InputPutsOffTheIdleNoticeAndEndsIt)
{
    ManualClock clock;
    QList<bool> notices;
    const Subscription watching = device.watchIdle(60s, [&](bool idle) { notices.append(idle); });
    const auto pressKey = [] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {});
        QCoreApplication::sendEvent(QCoreApplication::instance(), &key);
    };

    clock.advance(59s);
    pressKey();
    clock.advance(59s);
    EXPECT_TRUE(notices.isEmpty());
    clock.advance(10min);
    pressKey();
    pressKey();
    EXPECT_EQ(notices, (QList<bool>{true, false}));
}

TEST_F(LinuxDeviceTest, WorksWithoutADesktop)
{
    device.setKeepAwake(true);
    device.setKeepAwake(false);
    device.setTrayIcon({});
    EXPECT_EQ(device.iconPlace(), IconPlace::None);
    EXPECT_GT(device.memoryInUse(), 1 << 20);
}

TEST_F(LinuxDeviceTest, KeepAwakeHoldsOneInhibitionOfTheDesktop)
{
    if (ranOnPrivateBus())
        return;
    DesktopService screenSaver("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
    device.setKeepAwake(true);
    device.setKeepAwake(true);
    ASSERT_TRUE(eventually([&] { return !screenSaver.calls.isEmpty(); }));
    device.setKeepAwake(false);
    ASSERT_TRUE(eventually([&] { return screenSaver.calls.size() > 1; }));
    EXPECT_EQ(screenSaver.calls, (QStringList{"Inhibit Taking orders", "UnInhibit 42"}));
}

TEST_F(LinuxDeviceTest, ATrayCanReadTheIconAndItsMenuAndClickThem)
{
    if (ranOnPrivateBus())
        return;
    DesktopService tray("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher");
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(0xff112233);
    QString clicks;
    device.setTrayIcon({.picture = picture,
                        .tooltip = "Till",
                        .menu = {{"About", {}}, {"Close", [&] { clicks += "close "; }}},
                        .onClicked = [&] { clicks += "icon "; }});
    ASSERT_TRUE(eventually([&] { return !tray.calls.isEmpty(); }));

    const QString item = askOverBus({"/StatusNotifierItem", "org.freedesktop.DBus.Properties.GetAll",
                                     "string:org.kde.StatusNotifierItem"});
    EXPECT_TRUE(item.contains("ff 11 22 33") && item.contains("Till") && item.contains("/MenuBar"))
        << item.toStdString();
    const QString menu =
        askOverBus({"/MenuBar", "com.canonical.dbusmenu.GetLayout", "int32:0", "int32:-1", "array:string:"});
    EXPECT_TRUE(menu.contains("About") && menu.contains("Close")) << menu.toStdString();

    askOverBus({"/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", "int32:0", "int32:0"});
    for (const QString id : {"1", "2", "3"})
        askOverBus({"/MenuBar", "com.canonical.dbusmenu.Event", "int32:" + id, "string:clicked",
                    "variant:int32:0", "uint32:0"});
    EXPECT_EQ(clicks, "icon close ");
}

} // namespace
} // namespace qor::test
