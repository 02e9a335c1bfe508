/*
 * Checks TrayIcon, which puts a status notifier item and its menu on the session bus only while
 * its window is closed. init registers FakeWatcher on its own connection under the watcher's
 * service name and path. Each test builds a Tray whose icon counts show and quit requests. A
 * second connection named host calls the item and its menu the way a panel does. cleanup tears
 * both connections down, so each test starts with no registrations and a fresh host.
 */
#include "shell/tray/StatusNotifierItem.h"
#include "shell/tray/TrayIcon.h"
#include "shell/tray/TrayMenu.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace tavlo;

// A tray host's watcher on a connection of its own: the items that register
// with it.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

public:
    // Service names in the order items registered; init clears it.
    QStringList registered;

public slots:
    // Exported as a scriptable slot, so an item's registration call over the bus lands here.
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service) { registered.append(service); }
};

class TestTrayIcon : public QObject {
    Q_OBJECT

    // The tray host's side of the bus: it calls the item as a panel does.
    static QDBusConnection host()
    {
        // A named connection: repeated calls hand back the same one until cleanup disconnects it.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "host");
    }

    static QDBusMessage call(const QString& service, const char* path, const char* interface,
        const char* method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            service, QLatin1String(path), QLatin1String(interface), QLatin1String(method));
        message.setArguments(arguments);
        // The item answers from this thread's event loop.
        return host().call(message, QDBus::BlockWithGui);
    }

    static QVariant property(const QString& service, const char* name)
    {
        const QDBusMessage answer = call(service, TrayIcon::kItemPath, "org.freedesktop.DBus.Properties",
            "Get", {QStringLiteral("org.kde.StatusNotifierItem"), QLatin1String(name)});
        // Get answers with the value wrapped in a QDBusVariant, which is unwrapped to the plain
        // value.
        return answer.arguments().value(0).value<QDBusVariant>().variant();
    }

    static bool onBus(const QString& service) { return host().interface()->isServiceRegistered(service); }

    struct Tray {
        QWindow window;
        int shown = 0;
        int quits = 0;
        // Declared after window, so the window exists when the icon is built around it; the
        // lambdas count show and quit requests.
        TrayIcon icon {window, QDBusConnection::sessionBus(), [this] { ++shown; }, [this] { ++quits; }};

        // As its user closes it, after it was on screen.
        bool closed()
        {
            window.show();
            // The close only counts once the window was really on screen; if it never is, closed
            // reports false.
            if (!QTest::qWaitForWindowExposed(&window))
                return false;
            window.close();
            return icon.isShown();
        }
    };

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");
        TrayMenu::registerTypes();
    }

    void init()
    {
        // A connection of its own, so the watcher is a separate bus client from the item it hears
        // from.
        m_watcherBus.emplace(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "watcher"));
        m_watcher.registered.clear();
        // ExportScriptableSlots publishes only the slot marked Q_SCRIPTABLE.
        QVERIFY(m_watcherBus->registerObject(
            QLatin1String(TrayIcon::kWatcherPath), &m_watcher, QDBusConnection::ExportScriptableSlots));
        QVERIFY(m_watcherBus->registerService(QLatin1String(TrayIcon::kWatcherService)));
    }

    void cleanup()
    {
        m_watcherBus->unregisterService(QLatin1String(TrayIcon::kWatcherService));
        m_watcherBus->unregisterObject(QLatin1String(TrayIcon::kWatcherPath));
        m_watcherBus.reset();
        // Disconnecting by name drops Qt's cached connections, so the next connectToBus with these
        // names opens new ones.
        QDBusConnection::disconnectFromBus("watcher");
        QDBusConnection::disconnectFromBus("host");
    }

    void decision()
    {
        // The icon is wanted for false and not for true, the same split the window cases below
        // show when closed and when shown.
        QVERIFY(TrayIcon::shownFor(false));
        QVERIFY(!TrayIcon::shownFor(true));
    }

    // The window shows: no icon. Closed while Tavlo runs on: the icon is in
    // the tray. Shown again: it goes.
    void thereWhileTheWindowIsClosed()
    {
        Tray tray;
        QVERIFY(!tray.icon.isShown());
        tray.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tray.window));
        QVERIFY(!tray.icon.isShown());
        // While the window shows, the item's service is not on the bus at all.
        QVERIFY(!onBus(tray.icon.serviceName()));

        tray.window.close();
        QVERIFY(tray.icon.isShown());
        // Registration reaches the watcher over the bus, so it is polled.
        QTRY_COMPARE(m_watcher.registered, QStringList {tray.icon.serviceName()});
        QVERIFY(onBus(tray.icon.serviceName()));
        QCOMPARE(property(tray.icon.serviceName(), "Title").toString(), QStringLiteral("Tavlo"));
        QCOMPARE(property(tray.icon.serviceName(), "Status").toString(), QStringLiteral("Active"));
        QCOMPARE(property(tray.icon.serviceName(), "Menu").value<QDBusObjectPath>().path(),
            QLatin1String(TrayIcon::kMenuPath));

        tray.window.show();
        QVERIFY(!tray.icon.isShown());
        // From the host's side the service leaves asynchronously, so this is polled too.
        QTRY_VERIFY(!onBus(tray.icon.serviceName()));
    }

    void theMenuShowsAndQuits()
    {
        Tray tray;
        QVERIFY(tray.closed());
        QTRY_COMPARE(m_watcher.registered.size(), 1);
        const QString service = tray.icon.serviceName();

        // GetLayout from root id 0 with depth -1 and no property filter; the layout is the reply's
        // second argument.
        const QDBusMessage layout = call(
            service, TrayIcon::kMenuPath, "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList()});
        QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
        const auto menu = qdbus_cast<DBusMenuLayout>(layout.arguments().value(1));
        QCOMPARE(menu.children.size(), 2);
        QStringList labels;
        QList<int> ids;
        for (const QVariant& child : menu.children) {
            const auto entry = qdbus_cast<DBusMenuLayout>(child);
            labels.append(entry.properties.value(QStringLiteral("label")).toString());
            // Ids come from the reply, so the clicks below do not depend on how the menu numbers
            // its entries.
            ids.append(entry.id);
        }
        QCOMPARE(labels, (QStringList {QStringLiteral("Show"), QStringLiteral("Quit")}));

        const auto click = [&](int id) {
            return call(service, TrayIcon::kMenuPath, "com.canonical.dbusmenu", "Event",
                {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        };
        QCOMPARE(click(ids.at(0)).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(tray.shown, 1);
        QCOMPARE(tray.quits, 0);
        QCOMPARE(click(ids.at(1)).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(tray.quits, 1);
        QCOMPARE(tray.shown, 1);
        // Hovering an entry is no click.
        call(service, TrayIcon::kMenuPath, "com.canonical.dbusmenu", "Event",
            {ids.at(1), QStringLiteral("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u});
        // One pass of the event loop lets a wrongly queued quit run before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(tray.quits, 1);
    }

    void aClickOnTheIconShowsTheWindow()
    {
        Tray tray;
        QVERIFY(tray.closed());
        QTRY_COMPARE(m_watcher.registered.size(), 1);
        const QDBusMessage answer = call(
            tray.icon.serviceName(), TrayIcon::kItemPath, "org.kde.StatusNotifierItem", "Activate", {10, 10});
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(tray.shown, 1);
    }

    // A panel that starts after the window closed still gets the icon.
    void aWatcherThatStartsLater()
    {
        // Removing the watcher first means the window closes with nothing to register with; init
        // then brings the watcher up, and the icon must register on its own.
        cleanup();
        Tray tray;
        QVERIFY(tray.closed());
        init();
        QTRY_COMPARE(m_watcher.registered, QStringList {tray.icon.serviceName()});
    }

private:
    std::optional<QDBusConnection> m_watcherBus;
    FakeWatcher m_watcher;
};

// QTEST_MAIN rather than the GUI-less form, since each Tray shows a real window.
QTEST_MAIN(TestTrayIcon)
#include "tst_tray_icon.moc"
