/*
 * Drives the host's side of the named message channels through an application-side HostChannel on
 * the same HostMessenger, and reads each call's ChannelReply in line. The tests cover opened files
 * and links that are queued and then pushed, the replies for methods the host does not handle, and
 * creation of the shared container folder with owner-only permissions. They also cover the sources
 * of placed widgets, the debounced widget reload signal on the session bus, and presenting
 * settings. Each test builds its own messenger and HostChannels. Tests that touch XDG or container
 * variables set them first and restore them with a scope guard.
 */
#include "HostChannels.h"
#include "WidgetReloadListener.h"

#include "common/AtomicFile.h"
#include "common/HostChannelNames.h"
#include "common/OptionKey.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetInstances.h"
#include "tests/common/AwaitTask.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// Returns the reply to one method call on the application side, through awaitTask over the task
// that invokeMethod gives.
ChannelReply call(HostChannel& channel, const QString& method, const QVariant& arguments = {})
{
    return awaitTask(channel.invokeMethod(method, arguments));
}

// The application's end of one channel, recording what the host pushes.
struct AppEnd {
    // Opens the named channel on the application side, as the running application would.
    AppEnd(HostMessenger& messenger, const char* name)
        : channel(&messenger, QString::fromLatin1(name), HostMessenger::Side::Application)
    {
        // The handler captures this, so an AppEnd must stay where it was built for as long as its
        // channel can receive pushes.
        channel.setMethodCallHandler([this](QString method, QVariant arguments) -> QCoro::Task<ChannelReply> {
            pushed << qMakePair(method, arguments.toStringList());
            co_return ChannelReply::nothing();
        });
    }
    HostChannel channel;
    // Each push as its method and string-list arguments, in arrival order.
    QList<QPair<QString, QStringList>> pushed;
};

} // namespace

class TestHostChannels : public QObject {
    Q_OBJECT
private slots:
    void openedItemsQueueUntilAskedThenPush_data()
    {
        // files picks which queue gets asked. before is delivered before the first ask, and after
        // is delivered once the queue has been asked.
        QTest::addColumn<bool>("files");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("files queued, then pushed")
            << true << QStringList {"/a.jpg", "/b.mov"} << QStringList {"/c.png"};
        QTest::newRow("links queued, then pushed")
            << false << QStringList {"fluttertavlo://x-callback-url/compose"}
            << QStringList {"https://fanfou.com/statuses/1", "https://fanfou.com/~u"};
        QTest::newRow("nothing before, file pushed") << true << QStringList {} << QStringList {"/c.png"};
        // An empty later delivery must not produce a push.
        QTest::newRow("empty delivery after is not pushed")
            << false << QStringList {"fluttertavlo://x-callback-url/login_callback"} << QStringList {};
    }

    void openedItemsQueueUntilAskedThenPush()
    {
        QFETCH(bool, files);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);

        HostMessenger messenger;
        HostChannels host(messenger, {});
        AppEnd filesEnd(messenger, channels::kOpenFiles);
        AppEnd linksEnd(messenger, channels::kOpenLinks);
        // asked and other swap roles with files, and so do the method names below.
        AppEnd& asked = files ? filesEnd : linksEnd;
        AppEnd& other = files ? linksEnd : filesEnd;
        const QString getInitial
            = files ? channels::openFiles::kGetInitialFiles : channels::openLinks::kGetInitialLinks;
        const QString getOtherInitial
            = files ? channels::openLinks::kGetInitialLinks : channels::openFiles::kGetInitialFiles;
        const QString push = files ? channels::openFiles::kOnOpenFiles : channels::openLinks::kOnOpenLinks;
        // toAsked == files picks the queue. For example, with files false, deliver(true, …) sends
        // to links, which is the asked queue, and deliver(false, …) sends to files, which is the
        // other one.
        auto deliver = [&](bool toAsked, const QStringList& items) {
            if (toAsked == files)
                host.deliverOpenFiles(items);
            else
                host.deliverOpenLinks(items);
        };

        // Both queues receive items before anything asks.
        deliver(true, before);
        deliver(false, {"other-1"});

        // The first ask returns everything queued so far.
        ChannelReply first = call(asked.channel, getInitial);
        QVERIFY(first.isValue());
        QCOMPARE(first.value.toStringList(), before);
        // Asking again gives an empty list, because reading empties the queue.
        QCOMPARE(call(asked.channel, getInitial).value.toStringList(), QStringList());

        // Once asked, the queue pushes later deliveries through the push method instead of holding
        // them. QTRY_COMPARE spins the event loop until the push arrives or the timeout passes.
        deliver(true, after);
        deliver(false, {"other-2"});
        if (!after.isEmpty())
            QTRY_COMPARE(asked.pushed, (QList<QPair<QString, QStringList>> {{push, after}}));
        // Pushed items are not also kept for the next ask.
        QCOMPARE(call(asked.channel, getInitial).value.toStringList(), QStringList());

        // The other queue was never asked for: it still holds everything, in order.
        QVERIFY(other.pushed.isEmpty());
        // The queue that was never asked has pushed nothing and returns both deliveries in
        // delivery order.
        QCOMPARE(
            call(other.channel, getOtherInitial).value.toStringList(), (QStringList {"other-1", "other-2"}));
        // Exactly one push, or none when the later delivery was empty.
        QCOMPARE(asked.pushed.size(), after.isEmpty() ? 0 : 1);
    }

    void unknownMethodsAreNotImplemented_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("method");
        QTest::addColumn<ChannelReply::Kind>("kind");

        const auto notImplemented = ChannelReply::Kind::NotImplemented;
        // The host answers names it does not handle with NotImplemented, including onOpenFiles,
        // which is a method the host sends, not one it serves.
        QTest::newRow("unknown widget method") << channels::kHomeWidget << "reloadAll" << notImplemented;
        QTest::newRow("push method on files") << channels::kOpenFiles << "onOpenFiles" << notImplemented;
        QTest::newRow("unknown converter method")
            << channels::kRawConverter << "convertToJpeg" << notImplemented;
        // The menu channel answers MissingHandler instead.
        QTest::newRow("menu has no host handler")
            << channels::kMenu << "showSettings" << ChannelReply::Kind::MissingHandler;
        QTest::newRow("unknown lifecycle method") << channels::kLifecycle << "resumed" << notImplemented;
    }

    void unknownMethodsAreNotImplemented()
    {
        QFETCH(QString, channel);
        QFETCH(QString, method);
        QFETCH(ChannelReply::Kind, kind);

        HostMessenger messenger;
        HostChannels host(messenger, {});
        HostChannel app(&messenger, channel, HostMessenger::Side::Application);
        QCOMPARE(call(app, method).kind, kind);
    }

    void sharedContainerPathIsCreatedPrivate_data()
    {
        QTest::addColumn<bool>("overridden");
        // existsOpen pre-creates the folder with mode 0755.
        QTest::addColumn<bool>("existsOpen"); // already there with mode 0755

        QTest::newRow("overridden for tests") << true << false;
        QTest::newRow("beside the application data") << false << false;
        QTest::newRow("existing open folder is closed") << false << true;
    }

    void sharedContainerPathIsCreatedPrivate()
    {
        QFETCH(bool, overridden);
        QFETCH(bool, existsOpen);

        QTemporaryDir root;
        // Without the override, the expected path lies under XDG_DATA_HOME, which is redirected
        // into root below.
        const QString container = overridden ? root.filePath("elsewhere/container")
                                             : root.filePath("data/me.orvane/group.me.orvane.FlutterTavlo");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // Restores XDG_DATA_HOME and clears the container override even when a check fails, so
        // later tests see the environment as it was.
        auto restore = qScopeGuard([&dataHome] {
            qunsetenv(names::kContainerDirEnv);
            qputenv("XDG_DATA_HOME", dataHome);
        });
        qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
        if (overridden)
            qputenv(names::kContainerDirEnv, container.toUtf8());
        if (existsOpen) {
            QVERIFY(QDir().mkpath(container));
            // Owner rwx plus group and other r-x, which is 0755.
            QVERIFY(QFile::setPermissions(container,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                    | QFile::ReadOther | QFile::ExeOther));
        }

        HostMessenger messenger;
        HostChannels host(messenger, {});
        HostChannel app(&messenger, channels::kHomeWidget, HostMessenger::Side::Application);
        // Asking for the path is what creates the folder.
        const ChannelReply reply = call(app, channels::homeWidget::kSharedContainerPath);

        QVERIFY(reply.isValue());
        QCOMPARE(reply.value.toString(), container);
        // Zero-initialized, then filled by stat. The mode masked with 0777 must be exactly 0700,
        // so a pre-existing 0755 folder must also have been narrowed.
        struct stat folder { };
        QCOMPARE(::stat(QFile::encodeName(container).constData(), &folder), 0);
        QVERIFY(S_ISDIR(folder.st_mode));
        QCOMPARE(folder.st_mode & 0777, 0700u);
    }

    // Each placed widget's source once; a widget of an account the catalog
    // no longer lists still names its chosen source.
    void configuredSourcesAreThePlacedWidgets()
    {
        QTemporaryDir root;
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        auto restore = qScopeGuard([&configHome] {
            qunsetenv(names::kContainerDirEnv);
            qputenv("XDG_CONFIG_HOME", configHome);
        });
        // Both the configuration and the container are redirected into root, so the catalog and
        // instances written below are the ones the host reads.
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        qputenv(names::kContainerDirEnv, root.filePath("container").toUtf8());
        Catalog catalog;
        catalog.accounts.append(CatalogAccount {"42", "me", "u42", {}, {}});
        AtomicFile::write(root.filePath("container/home_widget/catalog.json"), catalog.toJson());
        // a and c share one source key, and b has none. The expected reply lists the shared source
        // once, plus a browse entry of account 42 with an empty value for b.
        QList<WidgetInstance> instances(3);
        instances[0].id = "a";
        instances[0].configuration.sourceKey = encodeOptionKey("tea", "42|search|tea");
        instances[1].id = "b";
        instances[2].id = "c";
        instances[2].configuration.sourceKey = encodeOptionKey("tea", "42|search|tea");
        widgetInstances::write(widgetInstances::defaultPath(), instances);

        HostMessenger messenger;
        HostChannels host(messenger, {});
        HostChannel app(&messenger, channels::kHomeWidget, HostMessenger::Side::Application);
        const ChannelReply reply = call(app, channels::homeWidget::kConfiguredSources);
        QVERIFY(reply.isValue());
        const QVariantList expected {
            QVariantMap {{"accountId", "42"}, {"kind", "search"}, {"value", "tea"}},
            QVariantMap {{"accountId", "42"}, {"kind", "browse"}, {"value", ""}},
        };
        // QVariantList comparison depends on order, so the search entry must come before the
        // browse entry.
        QCOMPARE(reply.value.toList(), expected);
        // The refresh-finished call must also succeed with a value.
        QVERIFY(call(app, channels::homeWidget::kRefreshFinished).isValue());
    }

    // Requests close together make one signal, sent after the debounce or,
    // when the host's channels end first (a refresh without a UI ends its
    // process long before), as they end.
    void reloadWidgetsSignalsTheWidgetProcess_data()
    {
        // requests is how many reload calls are made. hostEnds destroys the host right after them,
        // before the debounce can fire.
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("hostEnds");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two close together") << 2 << false;
        QTest::newRow("two, then the host ends") << 2 << true;
    }

    void reloadWidgetsSignalsTheWidgetProcess()
    {
        QFETCH(int, requests);
        QFETCH(bool, hostEnds);
        // Only this process's signals: other test programs share the bus.
        WidgetReloadListener listener(QDBusConnection::sessionBus().baseService());
        // Without a session bus no signal can be observed, so the test is skipped.
        if (!listener.isListening())
            QSKIP("needs a session bus");

        HostMessenger messenger;
        // Held by unique_ptr so the host can be destroyed partway through. The empty function
        // serves as its settings callback.
        auto host = std::make_unique<HostChannels>(messenger, std::function<void()>());
        HostChannel app(&messenger, channels::kHomeWidget, HostMessenger::Side::Application);
        for (int i = 0; i < requests; ++i) {
            const ChannelReply reply = call(app, channels::homeWidget::kReloadWidgets);
            QVERIFY(reply.isValue());
            // Each request answers at once with a null value, and the signal comes later.
            QVERIFY(reply.value.isNull());
        }
        if (hostEnds)
            host.reset();

        // One signal for one or two requests, whether it comes from the debounce or from the
        // host's destruction.
        QTRY_COMPARE(listener.reloads(), 1);
    }

    void presentSettingsShowsWindowAndTellsTheApplication()
    {
        HostMessenger messenger;
        int presented = 0;
        // The callback counts how often the window is shown.
        HostChannels host(messenger, [&presented] { ++presented; });

        // Before the application listens on the menu channel only the window shows.
        host.presentSettings();
        QCOMPARE(presented, 1);

        AppEnd menu(messenger, channels::kMenu);
        // With an application end listening on the menu channel, presenting shows the window again
        // and also pushes showSettings with no arguments.
        host.presentSettings();
        QCOMPARE(presented, 2);
        QTRY_COMPARE(menu.pushed, (QList<QPair<QString, QStringList>> {{"showSettings", {}}}));
    }
};

// A core application is enough here: it supplies the event loop and the D-Bus connection these
// tests use.
QTEST_GUILESS_MAIN(TestHostChannels)
#include "tst_host_channels.moc"
