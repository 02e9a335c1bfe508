/*
 * Checks where the service's API and web base URLs come from. With no environment override they
 * are the public hosts. An API override is taken only when it names a loopback address or
 * localhost over http or https.
 */
#include "common/ServiceHosts.h"

#include <QTest>

using namespace tavlo;

class ServiceHostsTest : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        // Both variables are cleared first, so an override left in the environment cannot hide the
        // defaults.
        qunsetenv("TAVLO_API_BASE_URL");
        qunsetenv("TAVLO_WEB_BASE_URL");
        QCOMPARE(serviceApiBaseUrl(), QUrl("https://api.fanfou.com"));
        QCOMPARE(serviceWebBaseUrl(), QUrl("https://fanfou.com"));
    }

    void overrides_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QUrl>("expected");
        const QUrl service("https://api.fanfou.com");
        QTest::newRow("loopback v4") << QByteArray("http://127.0.0.1:8080") << QUrl("http://127.0.0.1:8080");
        QTest::newRow("trailing slash")
            << QByteArray("http://127.0.0.1:8080/") << QUrl("http://127.0.0.1:8080");
        QTest::newRow("loopback range") << QByteArray("http://127.5.6.7") << QUrl("http://127.5.6.7");
        QTest::newRow("loopback v6") << QByteArray("http://[::1]:9000") << QUrl("http://[::1]:9000");
        QTest::newRow("localhost") << QByteArray("https://localhost:9000") << QUrl("https://localhost:9000");
        // Every refused value falls back to the public API URL, whatever its flaw, rather than
        // failing.
        QTest::newRow("remote host") << QByteArray("http://example.com") << service;
        QTest::newRow("lookalike host") << QByteArray("http://127.0.0.1.example.com") << service;
        QTest::newRow("private address") << QByteArray("http://192.168.1.2") << service;
        QTest::newRow("user info") << QByteArray("http://evil.example@127.0.0.1") << service;
        QTest::newRow("other scheme") << QByteArray("ftp://127.0.0.1") << service;
        QTest::newRow("garbage") << QByteArray("not a url") << service;
    }

    void overrides()
    {
        QFETCH(QByteArray, value);
        QFETCH(QUrl, expected);
        qputenv("TAVLO_API_BASE_URL", value);
        QCOMPARE(serviceApiBaseUrl(), expected);
        qunsetenv("TAVLO_API_BASE_URL");
    }
};

QTEST_GUILESS_MAIN(ServiceHostsTest)
#include "tst_service_hosts.moc"
