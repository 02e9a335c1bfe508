/*
 * Runs the executable with --refresh-widget-feeds against an in-process fake service and checks
 * the feed files it writes. Setup puts one account into the session's secret store, writes a
 * widget catalog naming that account under a temporary home, and writes an instances file placing
 * four widgets. Environment variables point the program at the fake service and at the container
 * folder. The test then counts requests per endpoint, reads each expected feed file, checks its
 * permission bits and waits for one reload notice.
 */
#include "FakeService.h"
#include "TavloWithoutUi.h"
#include "WidgetReloadListener.h"

#include "common/AtomicFile.h"

#include "common/OptionKey.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetFolder.h"
#include "common/WidgetInstances.h"
#include "data/store/KeychainSecureStore.h"
#include "data/store/SecretItems.h"
#include "tests/common/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// Serves as both the account key and the profile's unique id, and is the first part of each widget
// source key below.
constexpr auto kAccountId = "~kn0wn";

UserAccount knownAccount()
{
    UserProfile profile;
    profile.id = QStringLiteral("known_one");
    profile.uniqueId = QLatin1String(kAccountId);
    profile.screenName = QStringLiteral("Known");
    // A token pair the fake service knows.
    return {QLatin1String(kAccountId), profile,
        {QStringLiteral("test-access-token"), QStringLiteral("test-access-secret")}};
}

// Without a source key the configuration carries none; the widget then shows the account's public
// timeline, whose feed key ends in "|browse|".
WidgetInstance placed(const QString& id, const std::optional<QString>& sourceKey)
{
    WidgetInstance instance;
    instance.id = id;
    instance.family = QStringLiteral("medium");
    instance.configuration.accountId = encodeOptionKey(QStringLiteral("Known"), QLatin1String(kAccountId));
    if (sourceKey)
        instance.configuration.sourceKey = encodeOptionKey(*sourceKey, *sourceKey);
    return instance;
}

} // namespace

// `Tavlo --refresh-widget-feeds` as a timer starts it: the real program, in a
// home of its own, with the account in the session's secret store and the
// fake service for the API host.
class TestWidgetFeedRefresh : public QObject {
    Q_OBJECT

private slots:
    // Every source a placed widget shows gets its feed file, private to the
    // user, and the running widget is told to reload.
    void writesTheFeedOfEveryPlacedWidget()
    {
        WidgetReloadListener listener;
        if (!listener.isListening())
            QSKIP("needs a session bus");

        fake::FakeService service;
        QVERIFY(service.listen());
        // The store is shared with the scope guard below, which removes the list item again.
        const auto store = std::make_shared<KeychainSecureStore>(QLatin1String(names::kSecureStoreService));
        SecretItems secrets(store);
        // The list is saved only over a list read first.
        awaitTask(secrets.getAccountList());
        awaitTask(secrets.saveAccountList({knownAccount()}));
        // Removing the list afterwards keeps this account out of later tests that use the same
        // session store.
        auto forget
            = qScopeGuard([&store] { awaitTask(store->remove(QLatin1String(names::kAccountListItem))); });

        QTemporaryDir home;
        // The container is data/<organization>/<application group> under the temporary home; the
        // program learns it through kContainerDirEnv.
        const QString container = home.filePath(
            "data/" + QLatin1String(names::kOrganization) + u'/' + QLatin1String(names::kApplicationGroup));
        const QString folder = widgetFolder::path(container);
        Catalog catalog;
        CatalogAccount account;
        account.id = QLatin1String(kAccountId);
        account.name = QStringLiteral("Known");
        catalog.accounts.append(account);
        AtomicFile::write(QDir(folder).filePath(QLatin1String(widgetFolder::kCatalogFile)), catalog.toJson());
        const QString accountId = QLatin1String(kAccountId);
        // Four widgets but three distinct sources: "same search" repeats "search|tea", so each
        // endpoint below must be asked exactly once.
        AtomicFile::write(home.filePath("config/TavloWidget/instances.json"),
            widgetInstances::toJson({placed("public", std::nullopt),
                placed("search", accountId + "|search|tea"), placed("user", accountId + "|user|someone"),
                placed("same search", accountId + "|search|tea")}));

        const QString base = service.baseUrl().toString();
        // The event loop runs meanwhile: the fake service answers in this process.
        QCOMPARE(runTavloWithoutUi({"--refresh-widget-feeds"}, home.path(),
                     {{"TAVLO_API_BASE_URL", base}, {"TAVLO_WEB_BASE_URL", base},
                         {QLatin1String(names::kContainerDirEnv), container}}),
            0);

        QCOMPARE(service.requestsTo("/statuses/public_timeline.json").size(), 1);
        QCOMPARE(service.requestsTo("/search/public_timeline.json").size(), 1);
        QCOMPARE(service.requestsTo("/statuses/user_timeline.json").size(), 1);
        // "public" had no source key and is expected under accountId + "|browse|", filled from
        // /statuses/public_timeline.json.
        for (const QString& key :
            {accountId + "|browse|", accountId + "|search|tea", accountId + "|user|someone"}) {
            const QString path = QDir(folder).filePath(widgetFolder::feedFileName(key));
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(key));
            const QJsonObject feed = QJsonDocument::fromJson(file.readAll()).object();
            QVERIFY2(!feed.value("statuses").toArray().isEmpty(), qPrintable(key));
            struct stat info { };
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            // Only the owner may read and write each feed file: mode bits exactly 0600.
            QCOMPARE(info.st_mode & 0777, 0600u);
        }
        // One reload notice for the whole run, not one per feed written.
        QTRY_COMPARE(listener.reloads(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWidgetFeedRefresh)
#include "tst_widget_feed_refresh.moc"
