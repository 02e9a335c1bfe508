/*
 * Tests that BackgroundTasks takes one logind sleep inhibitor for each open task and releases it
 * when that task ends. It also tests that tasks still begin and end with no logind or no bus. A
 * fake logind is exported under its well-known name on a separate session-bus connection, so
 * BackgroundTasks reaches it through the bus daemon. A pipe per inhibitor shows whether any copy
 * of it is still open. The last test drives begin and end through the lifecycle host channel.
 */
#include "BackgroundTasks.h"
#include "HostChannels.h"

#include "common/HostChannelNames.h"
#include "tests/common/AwaitTask.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QTest>

#include <poll.h>
#include <unistd.h>

using namespace tavlo;

namespace {

// A logind on the session bus: each inhibitor it hands out is the write end
// of a pipe, so the read end sees a hang-up once every copy of it is closed.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // One entry per Inhibit call: what, who, why and mode joined by '|'.
    QStringList calls;
    // Entry n is the read end of the pipe behind the n-th inhibitor handed out. The destructor
    // closes each one.
    QList<int> readEnds;

    ~FakeLogind() override
    {
        for (int fd : readEnds)
            ::close(fd);
    }

    // Whether the inhibitor handed out n-th is still held by someone.
    bool isHeld(int n) const
    {
        // With a zero timeout, poll returns 0 while some write end is open and nothing was
        // written. Once every copy is closed it reports a hang-up and returns 1.
        pollfd readEnd {readEnds.at(n), POLLIN, 0};
        return ::poll(&readEnd, 1, 0) == 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(
        const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        calls << QStringList {what, who, why, mode}.join(u'|');
        int ends[2];
        // If the pipe cannot be made, an invalid descriptor is returned and no read end is
        // recorded.
        if (::pipe(ends) != 0)
            return {};
        readEnds << ends[0];
        // QDBusUnixFileDescriptor duplicates the descriptor, so closing ours next leaves the
        // handed-out copy as the only write end. If ours stayed open, the read end would never see
        // a hang-up.
        QDBusUnixFileDescriptor inhibitor(ends[1]);
        ::close(ends[1]);
        return inhibitor;
    }
};

} // namespace

class TestBackgroundTasks : public QObject {
    Q_OBJECT
private slots:
    void eachOpenTaskHoldsASleepInhibitor()
    {
        QDBusConnection logindBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-logind");
        if (!logindBus.isConnected())
            QSKIP("needs a session bus");
        // Scope guards undo the connection and the name even when a QVERIFY returns early.
        auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus("fake-logind"); });
        FakeLogind logind;
        QVERIFY(
            logindBus.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(logindBus.registerService("org.freedesktop.login1"));
        auto unregister = qScopeGuard([&] { logindBus.unregisterService("org.freedesktop.login1"); });

        // The default session connection is not logindBus, so Inhibit is reached through the bus
        // as in real use.
        BackgroundTasks tasks(QDBusConnection::sessionBus());
        const int first = awaitTask(tasks.begin());
        const int second = awaitTask(tasks.begin());
        QVERIFY(first != second);
        QCOMPARE(logind.calls, QStringList(2, "sleep|Tavlo|Sending a status|block"));
        QVERIFY(logind.isHeld(0));
        QVERIFY(logind.isHeld(1));

        QVERIFY(tasks.end(first));
        // QTRY_VERIFY polls, because the release reaches the pipe only once the descriptor is
        // closed on the task side.
        QTRY_VERIFY(!logind.isHeld(0));
        QVERIFY(logind.isHeld(1));
        // Ending a task that has already ended reports false and must not disturb the other task's
        // inhibitor.
        QVERIFY(!tasks.end(first));
        QVERIFY(tasks.end(second));
        QTRY_VERIFY(!logind.isHeld(1));
    }

    void withoutLogindTasksStillOpenAndEnd_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("bus without logind") << true;
        QTest::newRow("no bus") << false;
    }

    void withoutLogindTasksStillOpenAndEnd()
    {
        QFETCH(bool, connected);
        // A named connection that was never opened stands for having no bus at all.
        QDBusConnection bus = connected ? QDBusConnection::sessionBus() : QDBusConnection("never-connected");
        if (connected && !bus.isConnected())
            QSKIP("needs a session bus");
        BackgroundTasks tasks(bus);
        const int taskId = awaitTask(tasks.begin());
        QVERIFY(tasks.end(taskId));
    }

    void lifecycleChannelOpensAndEndsTasks()
    {
        HostMessenger messenger;
        // A never-connected bus keeps this test from reaching any logind.
        HostChannels host(messenger, {}, QDBusConnection("never-connected"));
        HostChannel app(&messenger, channels::kLifecycle, HostMessenger::Side::Application);

        const ChannelReply begun = awaitTask(app.invokeMethod(channels::lifecycle::kBeginBackgroundTask));
        QVERIFY(begun.isValue());
        // The task ID comes back as an int and is sent back unchanged to end the task.
        QCOMPARE(begun.value.metaType(), QMetaType::fromType<int>());
        const ChannelReply ended
            = awaitTask(app.invokeMethod(channels::lifecycle::kEndBackgroundTask, begun.value));
        QVERIFY(ended.isValue());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundTasks)
#include "tst_background_tasks.moc"
