/*
 * Builds a BrowserController from a page request and a FakeExternalApps, then calls its
 * navigation, opening and view-report methods directly. Spies on loadRequested and externalOffered
 * show what the controller asks of the view and of the user. The fake's opened list shows what
 * actually left the browser.
 */
#include "screens/browser/BrowserController.h"

#include "tests/screens/browser/FakeExternalApps.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

BrowserPageRequest at(const char* url)
{
    // A page request carrying only an address, given as UTF-8 text.
    return BrowserPageRequest {.url = QString::fromUtf8(url)};
}

} // namespace

// The in-app browser's decisions without a web view: the first address,
// which navigation goes on, when another application may take a link, and
// what the bar shows as the view reports.
class TestBrowserController : public QObject {
    Q_OBJECT

private slots:
    void startsLoadingWithoutAnAddress()
    {
        FakeExternalApps apps;
        // The http first address is raised to https, but the bar shows no address, lock or
        // progress until the view reports a page.
        BrowserController browser(at("http://example.org/a"), apps);
        QCOMPARE(browser.title(), QStringLiteral("Loading…"));
        QCOMPARE(browser.address(), QString());
        QVERIFY(!browser.lockShown());
        QCOMPARE(browser.progress(), 0.0);
        QCOMPARE(browser.firstUrl(), QUrl("https://example.org/a"));
        QVERIFY(browser.addressError().isEmpty());
    }

    void refusesAFirstAddressNamingIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("file") << "file:///etc/passwd";
    }
    void refusesAFirstAddressNamingIt()
    {
        QFETCH(QString, text);
        FakeExternalApps apps;
        BrowserController browser(BrowserPageRequest {.url = text}, apps);
        QVERIFY(browser.firstUrl().isEmpty());
        // The error quotes the refused text between curly quotes, even when the text is empty.
        QVERIFY2(browser.addressError().contains(QStringLiteral("“") + text + QStringLiteral("”")),
            qPrintable(browser.addressError()));
    }

    void navigation_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QUrl>("loaded");
        QTest::addColumn<bool>("offered");
        const QUrl none;
        QTest::newRow("https goes on") << QUrl("https://a.org/") << true << true << true << none << false;
        // A clicked http link in the main frame is refused and requested again as https.
        QTest::newRow("http raised") << QUrl("http://a.org/") << true << true << false
                                     << QUrl("https://a.org/") << false;
        // In a subframe, http is left as it is.
        QTest::newRow("http in a frame kept")
            << QUrl("http://a.org/") << false << false << true << none << false;
        QTest::newRow("file refused") << QUrl("file:///etc/passwd") << true << true << false << none << false;
        QTest::newRow("data left to the view")
            << QUrl("data:text/html,hi") << true << true << true << none << false;
        // tel is offered to another app only for a click in the main frame.
        QTest::newRow("tel clicked: asks") << QUrl("tel:123") << true << true << false << none << true;
        QTest::newRow("tel without a click") << QUrl("tel:123") << true << false << false << none << false;
        QTest::newRow("tel in a frame") << QUrl("tel:123") << false << true << false << none << false;
        QTest::newRow("unknown scheme: nothing opens it")
            << QUrl("x-nothing:abc") << true << true << false << none << false;
        // An underscore is outside the scheme grammar.
        QTest::newRow("malformed scheme") << QUrl("x_y:1") << true << true << false << none << false;
        QTest::newRow("not parsing refused") << QUrl("http://a b") << true << true << false << none << false;
    }
    void navigation()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, clicked);
        QFETCH(bool, accepted);
        QFETCH(QUrl, loaded);
        QFETCH(bool, offered);
        FakeExternalApps apps;
        BrowserController browser(at("https://start.org/"), apps);
        QSignalSpy loads(&browser, &BrowserController::loadRequested);
        QSignalSpy offers(&browser, &BrowserController::externalOffered);

        QCOMPARE(browser.acceptsNavigation(url, mainFrame, clicked), accepted);
        QCOMPARE(loads.isEmpty() ? QUrl() : loads.first().first().toUrl(), loaded);
        QCOMPARE(offers.size(), offered ? 1 : 0);
        // No navigation opens anything by itself; that needs openExternal.
        QVERIFY(apps.opened.isEmpty());
    }

    void raisesAHostOnce()
    {
        FakeExternalApps apps;
        BrowserController browser(at("http://a.org/"), apps);
        QSignalSpy loads(&browser, &BrowserController::loadRequested);
        // a.org was already raised by the first address, so a later http link to it goes on with
        // no new load.
        QVERIFY(browser.acceptsNavigation(QUrl("http://a.org/other"), true, true));
        QVERIFY(loads.isEmpty());
    }

    void opensTheOfferedLinkOnlyWhenAnswered()
    {
        FakeExternalApps apps;
        BrowserController browser(at("https://a.org/"), apps);
        QSignalSpy offers(&browser, &BrowserController::externalOffered);
        QVERIFY(!browser.acceptsNavigation(QUrl("tel:+123"), true, true));
        QCOMPARE(offers.size(), 1);
        // The offer's second argument is the question, naming the handler and the address, and its
        // third is the address to open if the user agrees.
        QVERIFY(offers.first().at(1).toString().contains(QStringLiteral("Phone")));
        QVERIFY(offers.first().at(1).toString().contains(QStringLiteral("tel:+123")));
        QVERIFY(apps.opened.isEmpty());

        browser.openExternal(offers.first().at(2).toUrl());
        QCOMPARE(apps.opened, QList<QUrl> {QUrl("tel:+123")});
    }

    void opensOutside_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("offered");
        QTest::newRow("web page opens at once") << QUrl("https://a.org/") << true << false;
        QTest::newRow("a page of another scheme asks") << QUrl("data:text/html,hi") << false << true;
        QTest::newRow("a file never") << QUrl("file:///etc/passwd") << false << false;
    }
    void opensOutside()
    {
        QFETCH(QUrl, address);
        QFETCH(bool, opened);
        QFETCH(bool, offered);
        FakeExternalApps apps;
        // Handlers for file and data are added, so any refusal below comes from the controller,
        // not from the fake.
        apps.handlers.insert(QStringLiteral("file"), QStringLiteral("Files"));
        apps.handlers.insert(QStringLiteral("data"), QStringLiteral("Viewer"));
        BrowserController browser(at("https://a.org/"), apps);
        QSignalSpy offers(&browser, &BrowserController::externalOffered);
        browser.pageStarted(address);

        browser.openOutside();
        QCOMPARE(apps.opened.size(), opened ? 1 : 0);
        QCOMPARE(offers.size(), offered ? 1 : 0);
        // Even when asked directly, the file address is never opened.
        browser.openExternal(address);
        QCOMPARE(apps.opened.contains(QUrl("file:///etc/passwd")), false);
    }

    void followsTheView()
    {
        FakeExternalApps apps;
        BrowserController browser(at("https://a.org/"), apps);
        // A page start resets the progress, so the 40 reported earlier is dropped; 100 then maps
        // to 1.0.
        browser.progressChanged(40);
        browser.pageStarted(QUrl("https://a.org/"));
        QCOMPARE(browser.progress(), 0.0);
        QVERIFY(browser.lockShown() && browser.lockClosed());
        browser.progressChanged(100);
        QCOMPARE(browser.progress(), 1.0);

        // A certificate failure leaves the lock shown but open.
        browser.certificateFailed(QUrl("https://a.org/x"));
        QVERIFY(browser.lockShown() && !browser.lockClosed());

        browser.pageStarted(QUrl("http://b.org/"));
        QVERIFY(browser.lockShown() && !browser.lockClosed());
        browser.pageStarted(QUrl("tel:123"));
        browser.addressChanged(QUrl("tel:123"));
        QCOMPARE(browser.address(), QStringLiteral("http://b.org/"));
        browser.addressChanged(QUrl("data:text/html,hi"));
        QVERIFY(!browser.lockShown());
        QCOMPARE(browser.address(), QStringLiteral("data:text/html,hi"));

        browser.showTitle(QStringLiteral("A page"));
        // An empty title keeps the last one shown.
        browser.showTitle(QString());
        QCOMPARE(browser.title(), QStringLiteral("A page"));
    }
};

// Uses a GUI application, unlike the other tests here.
QTEST_MAIN(TestBrowserController)
#include "tst_browser_controller.moc"
