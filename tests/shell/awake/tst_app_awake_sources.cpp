/*
 * Tests that two awake sources publish AppAwakeEvents on an EventStreamService through an
 * AwakeGate: one source watches a window return after being hidden or minimised, the other watches
 * a sleep signal on D-Bus. Each test counts the events with a listener on the stream, drives the
 * source, pumps the event loop and compares the count with the data row. The sleep test opens
 * three named connections to the session bus: one holds the service name, one does not, and the
 * source receives on the third. SignalSeen, on that receiving connection, shows when the signal
 * arrived, so the count is read only after delivery.
 */
#include "data/events/EventStreamService.h"
#include "shell/awake/AwakeGate.h"
#include "shell/awake/SleepResumeAwakeSource.h"
#include "shell/awake/WindowReturnAwakeSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace tavlo;

// Counts the sleep signals that reach a connection from any sender, so a test
// knows when one has been handled.
class SignalSeen : public QObject {
    Q_OBJECT
public:
    // Goes up once per delivered signal; wakeFromSleep waits for it to reach 1.
    int seen = 0;
public slots:
    void prepareForSleep(bool) { ++seen; }
};

class TestAppAwakeSources : public QObject {
    Q_OBJECT

    static QDBusConnection connection(const QString& name)
    {
        // Each name gives a separate connection with its own unique bus name, so a signal sent
        // from one comes from a distinct sender for the others; the names match those closed by
        // the scope guard in wakeFromSleep.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    }

    static void emitPrepareForSleep(QDBusConnection& from, bool start)
    {
        // Uses the path, interface and member the source subscribes to, with one bool argument:
        // the rows send false for a wake and true for going to sleep.
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(SleepResumeAwakeSource::kPath),
            QLatin1String(SleepResumeAwakeSource::kInterface),
            QLatin1String(SleepResumeAwakeSource::kSignal));
        signal << start;
        // A failed QVERIFY here returns only from this helper, so the caller goes on and then
        // times out waiting on SignalSeen.
        QVERIFY(from.send(signal));
    }

private slots:
    void returnToTheWindow_data()
    {
        QTest::addColumn<QString>("away");
        QTest::addColumn<int>("awakes");
        QTest::newRow("hidden and shown again") << "hide" << 1;
        QTest::newRow("minimised and restored") << "minimise" << 1;
        // Activation that moves to another window of the same application and back is not a
        // return, so no event is expected.
        QTest::newRow("another window in front") << "other window" << 0;
    }

    void returnToTheWindow()
    {
        QFETCH(QString, away);
        QFETCH(int, awakes);

        EventStreamService events;
        int awake = 0;
        EventSubscription subscription
            = events.listen<AppAwakeEvent>([&awake](const AppAwakeEvent&) { ++awake; });
        QWindow window;
        AwakeGate gate(events);
        WindowReturnAwakeSource source(window, gate);
        window.show();
        QTRY_VERIFY(window.isActive());
        // Settles the first activation so that the first showing is shown to publish nothing.
        QCoreApplication::processEvents();
        QCOMPARE(awake, 0);

        // Declared outside the branches so it stays open while the first window is activated
        // again.
        QWindow other;
        if (away == QLatin1String("hide")) {
            window.hide();
            window.show();
        } else if (away == QLatin1String("minimise")) {
            window.showMinimized();
            // The platform confirms the state with an event of its own.
            QCoreApplication::processEvents();
            window.showNormal();
        } else {
            other.show();
            other.requestActivate();
            QTRY_VERIFY(other.isActive());
        }
        window.requestActivate();
        QTRY_VERIFY(window.isActive());
        QCoreApplication::processEvents();
        // The second pass delivers anything posted while the first pass ran, before the count is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(awake, awakes);
    }

    void wakeFromSleep_data()
    {
        QTest::addColumn<bool>("fromLogind");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("awakes");
        QTest::newRow("woken") << true << false << 1;
        QTest::newRow("going to sleep") << true << true << 0;
        // Sent by a connection that does not hold the service name, so no event is expected even
        // for a wake.
        QTest::newRow("someone else's signal") << false << false << 0;
    }

    // The session bus stands in for the system bus; a connection of the test
    // owns logind's name.
    void wakeFromSleep()
    {
        QFETCH(bool, fromLogind);
        QFETCH(bool, start);
        QFETCH(int, awakes);
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");

        QDBusConnection logind = connection(QStringLiteral("logind"));
        QDBusConnection impostor = connection(QStringLiteral("impostor"));
        QDBusConnection system = connection(QStringLiteral("system"));
        // Closes the named connections on every exit from the test, including a skip or a failed
        // check, so each data row connects afresh.
        auto closeAll = qScopeGuard([] {
            for (const char* name : {"logind", "impostor", "system"})
                QDBusConnection::disconnectFromBus(QLatin1String(name));
        });
        // Only this connection holds the well-known name, so only its signals come from the
        // expected sender.
        QVERIFY(logind.registerService(QLatin1String(SleepResumeAwakeSource::kService)));

        EventStreamService events;
        int awake = 0;
        EventSubscription subscription
            = events.listen<AppAwakeEvent>([&awake](const AppAwakeEvent&) { ++awake; });
        AwakeGate gate(events);
        SleepResumeAwakeSource source(system, gate);
        SignalSeen seen;
        // An empty service matches any sender, so SignalSeen also counts the impostor's signal and
        // marks delivery in every row, including the rows that expect no event.
        QVERIFY(system.connect(QString(), QLatin1String(SleepResumeAwakeSource::kPath),
            QLatin1String(SleepResumeAwakeSource::kInterface), QLatin1String(SleepResumeAwakeSource::kSignal),
            &seen, SLOT(prepareForSleep(bool))));

        emitPrepareForSleep(fromLogind ? logind : impostor, start);
        QTRY_COMPARE(seen.seen, 1);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(awake, awakes);
    }
};

QTEST_MAIN(TestAppAwakeSources)
#include "tst_app_awake_sources.moc"
