#include "WidgetDaemon.h"

#include "FakeService.h"
#include "KnownTokens.h"

#include "common/AtomicFile.h"
#include "common/OptionKey.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetFolder.h"
#include "common/WidgetInstances.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tavlo;

namespace {

// One status, written a minute ago.
QByteArray page()
{
    const QString created = QLocale::c().toString(
        QDateTime::currentDateTimeUtc().addSecs(-60), QStringLiteral("ddd MMM dd HH:mm:ss '+0000' yyyy"));
    const QJsonArray statuses {QJsonObject {{"id", "s1"}, {"text", "hello"}, {"created_at", created}}};
    return QJsonDocument(statuses).toJson(QJsonDocument::Compact);
}

} // namespace

// The running widget process, with the fake service, a container and a
// registry of its own, on the session bus the tests run in.
class TestWidgetDaemon : public QObject {
    Q_OBJECT

    QTemporaryDir m_container;
    QTemporaryDir m_config;

    QString widgetFolderPath() const { return widgetFolder::path(m_container.path()); }
    QString feedPath() const
    {
        return QDir(widgetFolderPath()).filePath(widgetFolder::feedFileName(QStringLiteral("42|browse|")));
    }

private slots:
    void initTestCase()
    {
        qputenv(names::kContainerDirEnv, m_container.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        Catalog catalog;
        CatalogAccount account;
        account.id = QStringLiteral("42");
        catalog.accounts.append(account);
        AtomicFile::write(
            QDir(widgetFolderPath()).filePath(QLatin1String(widgetFolder::kCatalogFile)), catalog.toJson());
        WidgetInstance placed;
        placed.id = QStringLiteral("w1");
        placed.family = QStringLiteral("small");
        placed.configuration.accountId = encodeOptionKey(QStringLiteral("@known"), QStringLiteral("42"));
        widgetInstances::write(widgetInstances::defaultPath(), {placed});
    }

    // Tavlo's reload signal reaches the running widget, which asks for its
    // timelines again: a stale feed is fetched once more.
    void reloadsWhenTavloSignals()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus");
        fake::FakeService service;
        QVERIFY(service.listen());
        service.setAnswer(
            "GET", "/statuses/public_timeline.json", fake::FakeAnswer::text(200, page(), "application/json"));
        const auto fetches
            = [&service] { return int(service.requestsTo("/statuses/public_timeline.json").size()); };
        QNetworkAccessManager network;
        FeedStore feeds {widgetFolderPath()};
        ThumbnailCache thumbnails {network, QDir(widgetFolderPath()).filePath("thumbs"), true};
        FanfouClient client {network, &knownTokens, service.baseUrl()};
        BrowseProvider provider {client, feeds, thumbnails, &readCatalog, &QDateTime::currentDateTimeUtc};
        WidgetDaemon daemon(provider);

        QVERIFY(daemon.start());
        QTRY_COMPARE(fetches(), 1);
        QTRY_VERIFY(QFile::exists(feedPath()));
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(feedPath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        // Fresh, the feed would be taken as it is: age it, so a reload shows
        // as a request.
        QFile feedFile(feedPath());
        QVERIFY(feedFile.open(QIODevice::ReadOnly));
        QJsonObject feed = QJsonDocument::fromJson(feedFile.readAll()).object();
        feedFile.close();
        feed.insert("updatedAt", 1);
        AtomicFile::write(feedPath(), QJsonDocument(feed).toJson(QJsonDocument::Compact));

        QDBusConnection tavlo = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tavlo");
        QVERIFY(tavlo.send(QDBusMessage::createSignal(
            names::kWidgetCenterPath, names::kWidgetCenterInterface, names::kWidgetCenterReload)));
        // The reload waits out its coalescing time, then asks once.
        QTRY_COMPARE_WITH_TIMEOUT(fetches(), 2, 15000);
        QDBusConnection::disconnectFromBus("tavlo");
    }
};

QTEST_GUILESS_MAIN(TestWidgetDaemon)
#include "tst_widget_daemon.moc"
