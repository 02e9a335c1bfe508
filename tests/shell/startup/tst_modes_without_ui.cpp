/*
 * Exercises the two command-line modes, widget feed refresh and background fetch, against a fresh
 * WidgetFeedWorld that `init` builds and `cleanup` drops for every test function and data row.
 * Each test first saves accounts through the world's secret store, then awaits the mode's task. It
 * then checks the exit code and what the mode left behind: feed files in the widget folder, the
 * host's count of finished refreshes, or the counts a `DockMonitor` saw on the launcher badge.
 */
#include "common/WidgetFolder.h"
#include "core/util/UrlOpener.h"
#include "logic/accounts/AccountCubit.h"
#include "shell/badge/LauncherEntry.h"
#include "shell/startup/BackgroundFetchMode.h"
#include "shell/startup/WidgetFeedRefreshMode.h"
#include "tests/common/AwaitTask.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/logic/widget/WidgetFeedWorld.h"
#include "tests/shell/badge/DockMonitor.h"

#include <QFileInfo>
#include <QTest>

using namespace tavlo;

namespace {

// The fake service knows this account's token pair.
UserAccount knownAccount()
{
    return testAccount("~kn0wn", "known_one", "Known");
}

// Same kind of account as `knownAccount`, but its token and secret are ones the fake service does
// not hold, which is why the rows that use it expect exit code 1.
UserAccount refusedAccount()
{
    return testAccount("~r3fused", "refused_one", "Refused", "unknown-token", "unknown-secret");
}

} // namespace

// The work of the command-line modes against the fake service, with the
// host's end of the widget channel a test stands in for.
class TestModesWithoutUi : public QObject {
    Q_OBJECT

    std::unique_ptr<WidgetFeedWorld> m_world;

    // Saves exactly `accounts` and makes `selectedId` the chosen account. An empty `selectedId`
    // leaves nothing selected, which the "no account selected" row of the background fetch relies
    // on.
    void storeAccounts(const QList<UserAccount>& accounts, const QString& selectedId = {})
    {
        awaitTask(m_world->secrets->getAccountList());
        awaitTask(m_world->secrets->saveAccountList(accounts));
        m_world->preferences->setSelectedAccountId(selectedId);
    }

private slots:
    void init() { m_world = std::make_unique<WidgetFeedWorld>(); }
    void cleanup() { m_world.reset(); }

    // One success row and two failure rows. A refusal by the service and a locked secret store
    // both end in exit code 1.
    void widgetFeedRefreshExitsWithItsOutcome_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("fetched") << false << false << 0;
        QTest::newRow("refused by the service") << true << false << 1;
        QTest::newRow("secret store locked") << false << true << 1;
    }

    void widgetFeedRefreshExitsWithItsOutcome()
    {
        QFETCH(bool, refused);
        QFETCH(bool, locked);
        QFETCH(int, exitCode);
        const UserAccount account = refused ? refusedAccount() : knownAccount();
        storeAccounts({account});
        // Waits for the feed's catalog to change after the save, so the refresh starts after the
        // feed has reacted to the stored account.
        awaitTask(m_world->feed->catalogChanged());
        // The host reports a single browse source with an empty value. Its feed file name is built
        // below from the same id, kind and value joined by '|'.
        m_world->host->configuredSources
            = {QVariantMap {{"accountId", account.uniqueId}, {"kind", "browse"}, {"value", ""}}};
        // With the store locked, even the known account's refresh must fail.
        m_world->secureStore->locked = locked;

        QCOMPARE(awaitTask(refreshWidgetFeeds(*m_world->feed, true)), exitCode);

        const QString feed = m_world->widgetFile(widgetFolder::feedFileName(account.uniqueId + "|browse|"));
        // A feed file exists only when the refresh succeeded.
        QCOMPARE(QFileInfo::exists(feed), exitCode == 0);
        // The host is told the refresh finished exactly once, whether it succeeded or failed.
        QCOMPARE(m_world->host->refreshesFinished, 1);
    }

    // Four host replies that carry no usable source list: an unimplemented call, a missing
    // handler, an empty reply, and a single string where a list is expected.
    void widgetFeedRefreshWithoutTheSourceListKeepsEveryFeed_data()
    {
        QTest::addColumn<ChannelReply>("reply");
        QTest::newRow("not implemented") << ChannelReply::notImplemented();
        QTest::newRow("nobody answers") << ChannelReply::missingHandler();
        QTest::newRow("no value") << ChannelReply::nothing();
        QTest::newRow("not a list") << ChannelReply::of(QStringLiteral("browse"));
    }

    // A feed written beforehand must survive a refresh whose source list cannot be read. The
    // refresh still exits 1 and still reports one finished refresh to the host.
    void widgetFeedRefreshWithoutTheSourceListKeepsEveryFeed()
    {
        QFETCH(ChannelReply, reply);
        const UserAccount account = knownAccount();
        storeAccounts({account});
        awaitTask(m_world->feed->catalogChanged());
        const QString feed = m_world->widgetFile(widgetFolder::feedFileName(account.uniqueId + "|browse|"));
        QFile file(feed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the two bytes of an empty JSON object, so the file exists before the refresh.
        QVERIFY(file.write("{}") == 2);
        file.close();
        m_world->host->configuredSourcesReply = reply;

        QCOMPARE(awaitTask(refreshWidgetFeeds(*m_world->feed, true)), 1);

        // The folder must hold exactly the catalog and the pre-written feed: nothing is added and
        // nothing is removed.
        QCOMPARE(m_world->widgetFolderEntries(), (QStringList {"catalog.json", QFileInfo(feed).fileName()}));
        QCOMPARE(m_world->host->refreshesFinished, 1);
    }

    // Only a selected, known account yields a badge, with count 6. A refused account exits 1 and
    // an empty selection exits 0, and neither puts anything on the badge.
    void backgroundFetchPutsTheCountersOnTheBadge_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QList<qint64>>("badges");
        QTest::newRow("counters fetched") << knownAccount().uniqueId << 0 << QList<qint64> {6};
        QTest::newRow("refused by the service") << refusedAccount().uniqueId << 1 << QList<qint64> {};
        QTest::newRow("no account selected") << QString() << 0 << QList<qint64> {};
    }

    void backgroundFetchPutsTheCountersOnTheBadge()
    {
        QFETCH(QString, selected);
        QFETCH(int, exitCode);
        QFETCH(QList<qint64>, badges);
        QList<UserAccount> accounts;
        // Stores only the account whose id matches the row's selection, so the "no account
        // selected" row stores an empty list.
        for (const UserAccount& account : {knownAccount(), refusedAccount()}) {
            if (account.uniqueId == selected)
                accounts.append(account);
        }
        storeAccounts(accounts, selected);
        DockMonitor dock;
        // The monitor must already be listening on the session bus, or a badge sent during the
        // fetch would go unseen.
        QVERIFY(dock.isListening());
        FakeKeyringLock keyringLock(m_world->secureStore);
        // The account change callback does nothing, since only the badge is observed.
        AccountCubit accountCubit(*m_world->secrets, keyringLock, *m_world->preferences, m_world->network,
            *m_world->feed, UrlOpener::system(), [](const std::optional<UserAccount>&) {});
        LauncherEntry badge(QDBusConnection::sessionBus());

        QCOMPARE(awaitTask(backgroundFetch(accountCubit, m_world->network, badge)), exitCode);

        // The badge may arrive after the task finishes, so `QTRY_COMPARE` waits for it. The
        // following `QCOMPARE` then requires that no more counts than expected arrived; for rows
        // that expect none, it checks right away that none came.
        if (!badges.isEmpty())
            QTRY_COMPARE(dock.counts(), badges);
        QCOMPARE(dock.counts(), badges);
    }
};

QTEST_GUILESS_MAIN(TestModesWithoutUi)
#include "tst_modes_without_ui.moc"
