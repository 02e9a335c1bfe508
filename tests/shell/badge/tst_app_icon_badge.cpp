/*
 * Tests that the dock badge follows the selected account's notification counters.
 * AccountActivityCubit is built over counters stored for two accounts, SelectedAccountNotification
 * follows one account's counters, and AppIconBadgeSync sends the total over the session bus, where
 * a DockMonitor records every update in order. Each test gets fresh storage in a new temporary
 * directory from init, and cleanup releases the monitor, cubit and storage.
 */
#include "core/channels/HostChannelClient.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "data/http/NetworkTransport.h"
#include "logic/activity/AccountActivityCubit.h"
#include "shell/badge/AppIconBadgeSync.h"
#include "shell/badge/SelectedAccountNotification.h"
#include "tests/shell/badge/DockMonitor.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;

class TestAppIconBadge : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");
        m_dir.emplace();
        QVERIFY(QDir().mkpath(m_dir->filePath("draft_images")));
        m_boxes = std::make_unique<RecordBoxes>(m_dir->filePath("boxes"));
        m_storage = CubitStorage::build(m_dir->filePath("support"));
        // Seeds the counters: ~me totals 2+1+3 = 6 and ~other 5+0+0 = 5.
        m_storage->write(AccountActivityCubit::kStoragePrefix,
            QJsonObject {{"statusActivities", "{}"},
                {"accountNotifications",
                    R"({"~me":{"mentions":2,"direct_messages":1,"friend_requests":3},)"
                    R"("~other":{"mentions":5,"direct_messages":0,"friend_requests":0}})"}});
        m_activity = std::make_unique<AccountActivityCubit>(
            m_boxes->drafts(), m_dir->filePath("draft_images"), m_events, m_host, m_network, m_storage);
        // The monitor is created after the cubit, so it hears every update from the sync's
        // construction onward.
        m_dock.emplace();
        QVERIFY(m_dock->isListening());
    }

    void cleanup()
    {
        m_dock.reset();
        m_activity.reset();
        m_storage.reset();
    }

    // The badge follows the selected account's three counters together,
    // and nothing else.
    void badgeIsTheSelectedAccountsSum()
    {
        SelectedAccountNotification counters(*m_activity);
        AppIconBadgeSync sync(counters, QDBusConnection::sessionBus());
        // With no account selected the first update is a count of 0, and the badge is hidden.
        QTRY_COMPARE(m_dock->counts(), QList<qint64> {0});
        QCOMPARE(m_dock->updates.last().visible, false);

        counters.setSelectedAccountId("~me");
        // Selecting ~me sends its sum, 2+1+3 = 6, with the badge shown.
        QTRY_COMPARE(m_dock->counts(), (QList<qint64> {0, 6}));
        QCOMPARE(m_dock->updates.last().visible, true);

        // Another account's counters leave the badge alone.
        m_activity->updateNotification("~other", 9);
        // Setting 0 for ~me takes the total from 6 to 4 (1+3), so the call replaces the counter
        // that was 2; the change for ~other sends no update.
        m_activity->updateNotification("~me", 0);
        QTRY_COMPARE(m_dock->counts(), (QList<qint64> {0, 6, 4}));

        counters.setSelectedAccountId("~other");
        // After the earlier update, ~other's counters sum to 9+0+0 = 9.
        QTRY_COMPARE(m_dock->counts(), (QList<qint64> {0, 6, 4, 9}));

        counters.setSelectedAccountId("~never-fetched");
        // An account with no stored counters gives 0, and the badge is hidden again.
        QTRY_COMPARE(m_dock->counts(), (QList<qint64> {0, 6, 4, 9, 0}));
        QCOMPARE(m_dock->updates.last().visible, false);
    }

private:
    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<RecordBoxes> m_boxes;
    std::shared_ptr<CubitStorage> m_storage;
    EventStreamService m_events;
    HostMessenger m_messenger;
    // Members are built in declaration order, so m_messenger must stay above m_host, which is
    // built from it.
    HostChannelClient m_host {m_messenger};
    NetworkTransport m_network;
    std::unique_ptr<AccountActivityCubit> m_activity;
    std::optional<DockMonitor> m_dock;
};

QTEST_GUILESS_MAIN(TestAppIconBadge)
#include "tst_app_icon_badge.moc"
