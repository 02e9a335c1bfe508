/*
 * Each data function lists inputs and expected answers, and its paired test function makes one
 * call per row and compares the result.
 */
#include "screens/browser/BrowserAddress.h"

#include <QTest>

using namespace tavlo;

// Registered so that LockSign can be a QTest data column.
Q_DECLARE_METATYPE(tavlo::LockSign)

// The pure rules of the in-app browser: raising http to https, the lock,
// the scheme grammar and the first address.
class TestBrowserAddress : public QObject {
    Q_OBJECT

private slots:
    void raisesOncePerHost()
    {
        // HttpsRaise remembers hosts: the first http address of a host is raised, a second one to
        // the same host stays http, and a new host is raised again.
        HttpsRaise raise;
        QCOMPARE(raise.upgradeToHttps(QUrl("http://example.org/a")), QUrl("https://example.org/a"));
        QCOMPARE(raise.upgradeToHttps(QUrl("http://example.org/b")), QUrl("http://example.org/b"));
        QCOMPARE(raise.upgradeToHttps(QUrl("http://other.org/")), QUrl("https://other.org/"));
    }

    void raisesPorts_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QUrl>("raised");
        QTest::newRow("default port") << QUrl("http://a.org/p?q=1") << QUrl("https://a.org/p?q=1");
        // Port 80 is dropped along with the scheme change, while a port such as 8080 is kept.
        QTest::newRow("port 80 to 443") << QUrl("http://a.org:80/p") << QUrl("https://a.org/p");
        QTest::newRow("port 8080 kept") << QUrl("http://a.org:8080/p") << QUrl("https://a.org:8080/p");
        QTest::newRow("https unchanged") << QUrl("https://a.org/p") << QUrl("https://a.org/p");
        QTest::newRow("other scheme unchanged") << QUrl("tel:123") << QUrl("tel:123");
    }
    void raisesPorts()
    {
        QFETCH(QUrl, address);
        QFETCH(QUrl, raised);
        HttpsRaise raise;
        QCOMPARE(raise.upgradeToHttps(address), raised);
    }

    void lock_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("certificateFailed");
        QTest::addColumn<LockSign>("sign");
        QTest::newRow("https") << QUrl("https://a.org/") << false << LockSign::Closed;
        QTest::newRow("https, bad certificate") << QUrl("https://a.org/") << true << LockSign::Open;
        QTest::newRow("http") << QUrl("http://a.org/") << false << LockSign::Open;
        // Local and internal schemes show no lock at all; each address text also serves as its row
        // name.
        for (const char* local : {"file:///etc/hosts", "data:text/html,hi", "javascript:void(0)",
                 "about:blank", "chrome://version"})
            QTest::newRow(local) << QUrl(local) << false << LockSign::None;
        QTest::newRow("unknown") << QUrl() << false << LockSign::None;
    }
    void lock()
    {
        QFETCH(QUrl, address);
        QFETCH(bool, certificateFailed);
        QFETCH(LockSign, sign);
        QCOMPARE(lockSignFor(address, certificateFailed), sign);
    }

    void schemeGrammar_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("tel") << "tel" << true;
        QTest::newRow("plus, dash, dot, digit") << "x-a.b+c2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("digit first") << "1tel" << false;
        QTest::newRow("space") << "te l" << false;
        QTest::newRow("semicolon") << "tel;rm" << false;
        // Only ASCII letters count, so "é" makes the scheme malformed.
        QTest::newRow("not ASCII") << "télé" << false;
    }
    void schemeGrammar()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, wellFormed);
        QCOMPARE(isWellFormedScheme(scheme), wellFormed);
    }

    void firstAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://example.org/a" << true;
        QTest::newRow("http") << "http://example.org/a" << true;
        // Of the about pages, only about:blank is accepted; a web address also needs a host.
        QTest::newRow("about:blank") << "about:blank" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "example.org" << false;
        QTest::newRow("web without host") << "https:///a" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,hi" << false;
        QTest::newRow("other about page") << "about:config" << false;
        QTest::newRow("tel") << "tel:123" << false;
    }
    void firstAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(tavlo::firstAddress(text).has_value(), accepted);
    }
};

QTEST_GUILESS_MAIN(TestBrowserAddress)
#include "tst_browser_address.moc"
