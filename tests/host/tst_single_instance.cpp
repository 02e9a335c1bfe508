/*
 * Checks that a second start of the executable hands its arguments to the instance this test
 * process holds, and that modes without a window run on their own instead. Each case builds an
 * ApplicationService over HostChannels and claims the single-instance name as Primary. It then
 * starts the executable with QProcess and keeps its own event loop running to answer it.
 * Afterwards the initial files and links are read back over the open-files and open-links
 * channels, while signal spies and counters record activations, presentations, settings requests
 * and quits.
 */
#include "ApplicationService.h"
#include "HostChannels.h"
#include "SingleInstance.h"
#include "TavloWithoutUi.h"

#include "common/HostChannelNames.h"
#include "common/TavloNames.h"
#include "data/store/KeychainSecureStore.h"
#include "tests/common/AwaitTask.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// Gives the application's bus name and object back, so the next case can claim them.
void releaseApplicationName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Both the object path and the service name go, so the next claim in this process finds
    // neither registered on the bus.
    bus.unregisterObject(names::kObjectPath);
    bus.interface()->unregisterService(names::kApplicationId);
}

} // namespace

// This test is the running Tavlo; the real program, started again, must hand
// its arguments over and leave.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every case claims a name on the session bus, so without one there is nothing to test.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");
    }

    void secondStartForwards_data()
    {
        // Each row gives the second start's arguments, the files and links the primary should then
        // hold, and how often each reaction is expected.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<int>("activations");
        QTest::addColumn<int>("presents");
        QTest::addColumn<int>("settings");
        QTest::addColumn<int>("quits");

        QTest::newRow("link") << QStringList {"fluttertavlo://x-callback-url/compose"} << QStringList {}
                              << QStringList {"fluttertavlo://x-callback-url/compose"} << 1 << 0 << 0 << 0;
        // A relative name must be resolved against the second process's working directory; "$DIR"
        // stands for the temporary folder and is filled in by the test itself.
        QTest::newRow("relative file and link")
            << QStringList {"photo.jpg", "https://fanfou.com/statuses/abc"} << QStringList {"$DIR/photo.jpg"}
            << QStringList {"https://fanfou.com/statuses/abc"} << 1 << 0 << 0 << 0;
        QTest::newRow("no arguments activates")
            << QStringList {} << QStringList {} << QStringList {} << 1 << 0 << 0 << 0;
        // The settings action presents the window and asks the menu channel for settings, but
        // counts as no activation.
        QTest::newRow("settings action")
            << QStringList {"--settings"} << QStringList {} << QStringList {} << 0 << 1 << 1 << 0;
        // The desktop entry's action: the window comes up with the compose link.
        QTest::newRow("compose action")
            << QStringList {"--compose"} << QStringList {}
            << QStringList {"fluttertavlo://x-callback-url/compose"} << 0 << 1 << 0 << 0;
        // The quit action only emits quitRequested: no window, no activation.
        QTest::newRow("quit action") << QStringList {"--quit"} << QStringList {} << QStringList {} << 0 << 0
                                     << 0 << 1;
    }

    void secondStartForwards()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(int, activations);
        QFETCH(int, presents);
        QFETCH(int, settings);
        QFETCH(int, quits);

        QTemporaryDir dir;
        // The file is created empty, so the relative argument names a real file in the second
        // process's working directory.
        QFile photo(dir.filePath("photo.jpg"));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        // The row cannot know the temporary path, so the placeholder is replaced here, e.g.
        // "$DIR/photo.jpg" becomes "<tmp>/photo.jpg".
        files.replaceInStrings("$DIR", dir.path());

        HostMessenger messenger;
        int presented = 0;
        // The callback given to HostChannels runs on each presentation; the counter is compared
        // with the row's "presents".
        HostChannels channels(messenger, [&presented] { ++presented; });
        ApplicationService service(channels);
        QCOMPARE(SingleInstance::claim(service), SingleInstance::Role::Primary);
        // The guard releases the name even when a later QCOMPARE returns early, so the next row
        // can claim Primary again.
        auto release = qScopeGuard(releaseApplicationName);
        QSignalSpy activated(&service, &ApplicationService::activationRequested);
        QSignalSpy quit(&service, &ApplicationService::quitRequested);
        HostChannel menu(&messenger, channels::kMenu, HostMessenger::Side::Application);
        int settingsShown = 0;
        menu.setMethodCallHandler([&settingsShown](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            // A bool adds 1 or 0, so only kShowSettings calls are counted.
            settingsShown += method == channels::menu::kShowSettings;
            co_return ChannelReply::nothing();
        });

        QProcess second;
        second.setWorkingDirectory(dir.path());
        // The second process's output goes to this test's own output, which helps when it fails.
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        // The spy is attached before start so the finished signal cannot be missed.
        QSignalSpy finished(&second, &QProcess::finished);
        second.start(TAVLO_EXECUTABLE, arguments);
        // The event loop must run meanwhile: this process answers the second one.
        QVERIFY(finished.wait(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // These channels are opened after the second process has ended, so their initial lists
        // already hold whatever it forwarded.
        HostChannel openFiles(&messenger, channels::kOpenFiles, HostMessenger::Side::Application);
        HostChannel openLinks(&messenger, channels::kOpenLinks, HostMessenger::Side::Application);
        QCOMPARE(
            awaitTask(openFiles.invokeMethod(channels::openFiles::kGetInitialFiles)).value.toStringList(),
            files);
        QCOMPARE(
            awaitTask(openLinks.invokeMethod(channels::openLinks::kGetInitialLinks)).value.toStringList(),
            links);
        QCOMPARE(activated.size(), activations);
        QCOMPARE(presented, presents);
        // The menu call arrives as a coroutine on a later turn of the event loop, so it is awaited
        // rather than compared at once.
        QTRY_COMPARE(settingsShown, settings);
        QCOMPARE(quit.size(), quits);
    }

    // A timer starts these while Tavlo runs: they do their work on their own
    // and never reach the running instance.
    void modesWithoutUiBypassTheRunningInstance_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("widget feeds") << QStringList {"--refresh-widget-feeds", "--force"};
        QTest::newRow("background fetch") << QStringList {"--background-fetch"};
    }

    void modesWithoutUiBypassTheRunningInstance()
    {
        QFETCH(QStringList, arguments);
        HostMessenger messenger;
        // No presentation callback: these modes must not reach the instance at all.
        HostChannels channels(messenger, {});
        ApplicationService service(channels);
        QCOMPARE(SingleInstance::claim(service), SingleInstance::Role::Primary);
        auto release = qScopeGuard(releaseApplicationName);
        QSignalSpy activated(&service, &ApplicationService::activationRequested);

        // A home of its own with no accounts, whatever an earlier test left in
        // the session's secret store: the mode has nothing to fetch.
        KeychainSecureStore secrets {QLatin1String(names::kSecureStoreService)};
        awaitTask(secrets.remove(QLatin1String(names::kAccountListItem)));
        QTemporaryDir home;
        // A zero exit code and no activation together show the mode finished on its own without
        // touching the running instance.
        QCOMPARE(runTavloWithoutUi(arguments, home.path()), 0);
        QCOMPARE(activated.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
