/*
 * Checks the single update LauncherEntry sends for a badge count, as DockMonitor hears it: the
 * D-Bus signature, the desktop-file URI, a 64-bit count and whether the badge shows. A count of 7
 * is shown and a count of 0 is hidden.
 */
#include "shell/badge/LauncherEntry.h"
#include "tests/shell/badge/DockMonitor.h"

#include <QTest>

using namespace tavlo;

class TestLauncherEntry : public QObject {
    Q_OBJECT
private slots:
    void badgeCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("visible");
        QTest::newRow("unread") << qint64(7) << true;
        QTest::newRow("none") << qint64(0) << false;
    }

    void badgeCount()
    {
        QFETCH(qint64, count);
        QFETCH(bool, visible);
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");
        DockMonitor dock;
        QVERIFY(dock.isListening());

        LauncherEntry entry(QDBusConnection::sessionBus());
        entry.setBadgeCount(count);

        // The update travels over the bus, so the test polls until the monitor has recorded
        // exactly one.
        QTRY_COMPARE(dock.updates.size(), 1);
        const DockMonitor::Update& update = dock.updates.first();
        QCOMPARE(update.signature, QStringLiteral("sa{sv}"));
        QCOMPARE(update.applicationUri, QStringLiteral("application://me.orvane.FlutterTavlo.desktop"));
        // The count must travel as a 64-bit integer, not as some other type that converts to it.
        QCOMPARE(update.count.metaType(), QMetaType::fromType<qint64>());
        QCOMPARE(update.count.toLongLong(), count);
        QCOMPARE(update.visible, visible);
    }
};

QTEST_GUILESS_MAIN(TestLauncherEntry)
#include "tst_launcher_entry.moc"
