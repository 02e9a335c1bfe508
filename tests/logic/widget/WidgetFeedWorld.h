#pragma once

#include "FakeService.h"
#include "TestWidgetHost.h"
#include "data/boxes/RecordBoxes.h"
#include "data/http/NetworkTransport.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/widget/HomeWidgetFeed.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeSecureStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tavlo {

// What "catalog.json" holds once the widget data is cleared, to the byte.
inline const QByteArray kEmptyCatalogBytes
    = R"({"version":2,"filters":{"statusIds":[],"userIds":[],"keywords":[]},)"
      R"("updatedAt":0,"selectedAccountId":"","accounts":[]})";

// An account whose token pair the fake service knows.
inline UserAccount testAccount(const QString& uniqueId, const QString& userId, const QString& screenName,
    const QString& token = QStringLiteral("test-access-token"),
    const QString& secret = QStringLiteral("test-access-secret"))
{
    UserProfile profile;
    profile.id = userId;
    profile.uniqueId = uniqueId;
    profile.screenName = screenName;
    return {uniqueId, profile, {token, secret}};
}

// Everything the widget feed works with, in a private folder: application
// support under $XDG_DATA_HOME, the shared container, preferences, a secret
// store in memory, the record boxes, the fake service for the API and web
// hosts, the host's end of the widget channel and a fake clock.
struct WidgetFeedWorld {
    QTemporaryDir home;
    QString container;
    fake::FakeService service;
    std::shared_ptr<FakeSecureStore> secureStore = std::make_shared<FakeSecureStore>();
    std::unique_ptr<SecretItems> secrets;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<RecordBoxes> boxes;
    NetworkTransport network;
    HostMessenger messenger;
    std::unique_ptr<TestWidgetHost> host;
    FakeClock clock;
    std::unique_ptr<HomeWidgetFeed> feed;

    WidgetFeedWorld()
    {
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        container = home.filePath("container");
        QVERIFY(service.listen());
        qputenv("TAVLO_API_BASE_URL", service.baseUrl().toString().toUtf8());
        qputenv("TAVLO_WEB_BASE_URL", service.baseUrl().toString().toUtf8());
        secrets = std::make_unique<SecretItems>(secureStore);
        preferences = std::make_unique<Preferences>(
            std::make_unique<QSettings>(home.filePath("config/Tavlo.conf"), QSettings::IniFormat));
        QVERIFY(QDir().mkpath(home.filePath("data/boxes")));
        boxes = std::make_unique<RecordBoxes>(home.filePath("data/boxes"));
        host = std::make_unique<TestWidgetHost>(messenger, container);
        feed = std::make_unique<HomeWidgetFeed>(messenger, *secrets, *preferences, *boxes, network, clock);
    }

    ~WidgetFeedWorld()
    {
        qunsetenv("TAVLO_API_BASE_URL");
        qunsetenv("TAVLO_WEB_BASE_URL");
    }

    QString widgetFile(const QString& name) const
    {
        return container + QStringLiteral("/home_widget/") + name;
    }

    QByteArray catalogBytes() const
    {
        QFile file(widgetFile(QStringLiteral("catalog.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList widgetFolderEntries() const
    {
        return QDir(container + QStringLiteral("/home_widget"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

} // namespace tavlo
