/*
 * Drives the in-app browser page end to end against the real web engine. initTestCase gives the
 * run a temporary HOME, makes a certificate there, starts an http and an https server on free
 * localhost ports that each serve the two-link page, and shows a QQuickView whose engine gets the
 * application's QML setup. Each test calls show, which builds a new BrowserController for one
 * address and loads the browser page into that view with it. cleanup deletes the page and the
 * controller and forgets what the fake apps opened, so each test sees one page only. Checks read
 * the controller's state and the page's named items, and clicks reach the web content through
 * runJavaScript.
 */
#include "screens/browser/BrowserController.h"
#include "shell/startup/QmlEngineSetup.h"

#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/screens/browser/FakeExternalApps.h"
#include "tests/screens/browser/TestCertificate.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QQmlComponent>
#include <QQuickView>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// A page whose two links fill its top: a telephone number and a scheme that
// nothing on the machine claims.
QByteArray pageNamed(const char* title)
{
    // Each link is a 100-pixel-high block on a page without margin, so the two sit one under the
    // other from the very top.
    return QByteArray("<!doctype html><html><head><title>") + title
        + "</title></head><body style=\"margin:0\">"
          "<a id=\"tel\" href=\"tel:+123\" style=\"display:block;height:100px\">Call</a>"
          "<a id=\"nothing\" href=\"x-tavlo-nothing:abc\" style=\"display:block;height:100px\">Nothing</a>"
          "</body></html>";
}

} // namespace

// The in-app browser end to end: the real web engine against local http and
// https servers, the https one's certificate trusted only through an NSS
// database in the test's own home.
class TestBrowserPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // HOME points at the temporary directory before the certificate is made and before the
        // view exists, so everything made after this line sees the test's own home.
        qputenv("HOME", m_home.path().toUtf8());
        TestCertificate certificate;
        QVERIFY(certificate.make(m_home.path()));

        const auto route = [](QHttpServer& server, const char* title) {
            // The lambda keeps the title pointer rather than a copy, which holds because both
            // callers pass string literals that live for the whole run.
            server.route("/", [title] { return QHttpServerResponse("text/html", pageNamed(title)); });
        };
        route(m_http, "Plain page");
        route(m_https, "Secure page");
        QFile certificateFile(certificate.certificate);
        QFile keyFile(certificate.key);
        QVERIFY(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        m_https.sslSetup(QSslCertificate(&certificateFile), QSslKey(&keyFile, QSsl::Rsa));
        // Port 0 lets the system choose a free port; listen returns the port it got, or 0 on
        // failure, which the check below catches.
        m_httpPort = m_http.listen(QHostAddress::LocalHost, 0);
        m_httpsPort = m_https.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_httpPort && m_httpsPort);

        // The services come before the view because setUpQmlEngine needs both the view's engine
        // and those services.
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_view->resize(500, 720);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void cleanup()
    {
        // The page goes before the controller it was given, so it never outlives its browser; show
        // sets m_page again for the next test.
        delete m_page;
        m_browser.reset();
        m_apps.opened.clear();
    }

    void startsLoadingWithAnEmptyAddress()
    {
        QVERIFY(show(secureAddress()));
        // The loading text is there at once, before any load ends, and the address stays empty
        // until a page has loaded.
        QVERIFY(findShownItem(windowRoot(*m_view), showingText(QStringLiteral("Loading…"))));
        QCOMPARE(item("browserAddress")->property("text").toString(), QString());
        QVERIFY(!item("browserLock")->isVisible());
    }

    void httpsPageShowsTheClosedLock()
    {
        QVERIFY(show(secureAddress()));
        // The real engine may take a while to start and load, hence the long wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->title(), QStringLiteral("Secure page"), 20000);
        QVERIFY(m_browser->lockShown() && m_browser->lockClosed());
        QVERIFY(item("browserLock")->isVisible());
        QTRY_VERIFY(!item("browserProgress")->isVisible());
    }

    // The first load is raised to https, which an http server cannot
    // answer; the host's next http address is not raised again.
    void httpPageShowsTheOpenLock()
    {
        const QString plain = QStringLiteral("http://127.0.0.1:%1/").arg(m_httpPort);
        QVERIFY(show(plain));
        QCOMPARE(m_browser->firstUrl().scheme(), QStringLiteral("https"));
        // The first, https attempt must end before the plain address is loaded again by hand.
        QTRY_VERIFY_WITH_TIMEOUT(m_browser->progress() >= 1.0, 20000);
        // load is the page's own QML method, so it is called by name with its argument wrapped in
        // a QVariant.
        QMetaObject::invokeMethod(m_page, "load", Q_ARG(QVariant, QUrl(plain)));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->title(), QStringLiteral("Plain page"), 20000);
        QCOMPARE(m_browser->address(), plain);
        QVERIFY(m_browser->lockShown() && !m_browser->lockClosed());
    }

    void telephoneLinkLeavesOnlyWhenConfirmed()
    {
        QVERIFY(show(secureAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->title(), QStringLiteral("Secure page"), 20000);
        clickLink("tel");
        const QString title = QStringLiteral("Open in another application?");
        // The alert comes up, but until it is confirmed nothing has been handed to the external
        // apps.
        QTRY_COMPARE_WITH_TIMEOUT(openAlertsTitled(*m_view, title).size(), 1, 10000);
        QVERIFY(m_apps.opened.isEmpty());
        QObject* alert = openAlertsTitled(*m_view, title).first();
        // The Open button must be inside this alert's content, so no other item showing Open on
        // the window can be clicked by mistake.
        QVERIFY(clickShownItem(*m_view, [alert](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text").toString() == u"Open"
                && alert->property("contentItem").value<QQuickItem*>()->isAncestorOf(item);
        }));
        QTRY_COMPARE(m_apps.opened, QList<QUrl> {QUrl("tel:+123")});
        // Leaving to the dialler does not move the browser: address and title are still those of
        // the secure page.
        QCOMPARE(m_browser->address(), secureAddress());
        QCOMPARE(m_browser->title(), QStringLiteral("Secure page"));
    }

    void unknownSchemeOpensNothing()
    {
        QVERIFY(show(secureAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->title(), QStringLiteral("Secure page"), 20000);
        QSignalSpy offers(m_browser.get(), &BrowserController::externalOffered);
        // The view is a QML type, so its signal is named with the SIGNAL macro instead of a member
        // pointer.
        QSignalSpy requests(item("browserView"), SIGNAL(navigationRequested(QWebEngineNavigationRequest*)));
        clickLink("nothing");
        QTRY_VERIFY_WITH_TIMEOUT(!requests.isEmpty(), 10000);
        // Events still queued after the navigation request are run, so an offer sent late would
        // already be counted below.
        QCoreApplication::processEvents();
        QCOMPARE(offers.size(), 0);
        QVERIFY(m_apps.opened.isEmpty());
        QCOMPARE(m_browser->address(), secureAddress());
    }

    void longPressOnReloadClearsWithoutReloading()
    {
        QVERIFY(show(secureAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->title(), QStringLiteral("Secure page"), 20000);
        QTRY_VERIFY(!item("browserProgress")->isVisible());
        QQuickItem* reload = item("browserReload");
        const QPoint middle
            = reload->mapToScene(QPointF(reload->width() / 2, reload->height() / 2)).toPoint();
        // The button is pressed and held without release until the cleared message shows, which
        // makes it a long press.
        QTest::mousePress(&*m_view, Qt::LeftButton, {}, middle);
        QTRY_VERIFY(
            findShownItem(windowRoot(*m_view), showingText(QStringLiteral("Cache and site data cleared"))));
        QTest::mouseRelease(&*m_view, Qt::LeftButton, {}, middle);
        QCoreApplication::processEvents();
        // Progress still at 1 after the release shows no reload was started.
        QCOMPARE(m_browser->progress(), 1.0);
        QVERIFY(!item("browserProgress")->isVisible());
    }

    // A data: link from a status never reaches the view: the page names it.
    void dataAddressShowsTheErrorAndNoLock()
    {
        QVERIFY(show(QStringLiteral("data:text/html,hi")));
        QVERIFY(findShownItem(windowRoot(*m_view), named("browserAddressError")));
        QVERIFY(!item("browserLock")->isVisible());
        QVERIFY(!item("browserView")->isVisible());
    }

private:
    QString secureAddress() const { return QStringLiteral("https://127.0.0.1:%1/").arg(m_httpsPort); }

    bool show(const QString& url)
    {
        // A new controller for this address; the fake apps are shared by every test and emptied in
        // cleanup.
        m_browser = std::make_unique<BrowserController>(BrowserPageRequest {.url = url}, m_apps);
        QQmlComponent component(m_view->engine(),
            QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/browser/CustomInAppBrowser.qml")));
        QObject* made = component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue<QObject*>(nullptr)},
                {QStringLiteral("browser"), QVariant::fromValue(m_browser.get())}});
        if (!made) {
            qWarning() << component.errors();
            return false;
        }
        m_page = qobject_cast<QQuickItem*>(made);
        // Parented to the window's content item and sized to it, so the page is laid out and
        // shown.
        m_page->setParentItem(m_view->contentItem());
        m_page->setSize(m_view->size());
        return true;
    }

    // An item of the page by its name, shown or not.
    QQuickItem* item(const char* name) { return m_page->findChild<QQuickItem*>(QString::fromLatin1(name)); }

    // A click on the page's link of this id.
    void clickLink(const char* id)
    {
        // The click runs inside the web page and answers later, so callers wait for its effect.
        QMetaObject::invokeMethod(item("browserView"), "runJavaScript",
            Q_ARG(QString, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id))));
    }

    QTemporaryDir m_home;
    QHttpServer m_http;
    QHttpServer m_https;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
    FakeExternalApps m_apps;
    std::unique_ptr<BrowserController> m_browser;
    QQuickItem* m_page = nullptr;
};

QTEST_MAIN(TestBrowserPage)
#include "tst_browser_page.moc"
