/*
 * Walks the first-run screens of the full app in a window, against a FakeService that answers the
 * token request. initTestCase points the API and web base URLs at the fake service through the
 * environment before the services are built, then builds the app on one view. It also saves an
 * empty account list so startup lands on the accounts page. Each test shows its own root and drops
 * it when it returns. The tests cover the archive picker behind the privacy notice, the policy
 * link inside that notice, and a full sign-in that ends on the home timeline.
 */
#include "FakeService.h"
#include "data/store/SecretItems.h"
#include "logic/accounts/AccountCubit.h"
#include "shell/root/TavloApp.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/ShownRoot.h"
#include "tests/common/WindowItems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

// A newcomer's first minute, as the window shows it: the welcome page, the
// privacy notice, the sign-in form, and then the home of the new account,
// against the fake service.
class TestSignInFlow : public QObject {
    Q_OBJECT

    FakeService m_service;
    // Declared before the view and the app, which are built from these services.
    std::optional<PrivateServices> m_private;
    PageCatalog m_pages;
    std::optional<QQuickView> m_view;
    std::unique_ptr<TavloApp> m_app;

    QQuickItem* findItem(const std::function<bool(QQuickItem*)>& wanted)
    {
        return findShownItem(windowRoot(*m_view), wanted);
    }

    // Clicks the middle of the visible item that shows this text.
    bool click(const QString& text) { return clickShownItem(*m_view, showingText(text)); }

private slots:
    void initTestCase()
    {
        // The service must listen before its baseUrl is read below.
        QVERIFY(m_service.listen());
        // The sign-in form's POST gets this token pair back with status 200.
        m_service.setAnswer("POST", "/oauth/access_token",
            FakeAnswer::text(200, "oauth_token=test-access-token&oauth_token_secret=test-access-secret"));
        // Set before the services are built on the next lines.
        qputenv("TAVLO_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
        qputenv("TAVLO_WEB_BASE_URL", m_service.baseUrl().toString().toUtf8());
        m_private.emplace();
        registerApplicationPages(m_pages);
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_app = std::make_unique<TavloApp>(
            *m_private->services, m_pages, *m_view->engine(), QDBusConnection::sessionBus());
        // A newcomer: nothing stored by an earlier run in the session's secret store.
        awaitTask(m_private->services->secretItems().getAccountList());
        // Overwrites whatever an earlier run stored with an empty list, so the tests start with no
        // account.
        awaitTask(m_private->services->secretItems().saveAccountList({}));
        // The cubit then starts from that empty list, and the tests expect the router on
        // /accounts.
        awaitTask(m_private->services->accounts().init());
    }

    void cleanupTestCase()
    {
        m_view.reset();
        m_app.reset();
        m_private.reset();
    }

    // The root of the app, shown in the window at the phone size.
    std::unique_ptr<QObject> showRoot() { return showTavloRoot(*m_view, *m_app); }

    // The picker is made from the dialogs module only once it is asked for,
    // after the privacy notice, and then opens.
    void importCardOpensTheArchivePicker()
    {
        // Each test owns its root; it is released when the test returns.
        const std::unique_ptr<QObject> root = showRoot();
        QVERIFY(root);
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
        QQuickItem* loader = nullptr;
        QTRY_VERIFY(
            (loader = findItem([](QQuickItem* item) { return item->objectName() == "archivePicker"; })));
        // The loader exists from the start but has made nothing yet.
        QVERIFY(!loader->property("item").value<QObject*>());
        QVERIFY(click("Import Tavlo 2 archive"));
        QTRY_VERIFY(findItem(showingText("Privacy notice")));
        QVERIFY(click("Agree"));
        QObject* picker = nullptr;
        // Agreeing to the notice is what makes the loader create the picker.
        QTRY_VERIFY((picker = loader->property("item").value<QObject*>()));
        QTRY_VERIFY(picker->property("visible").toBool());
        // Closed through its close method rather than by a click on the dialog.
        QMetaObject::invokeMethod(picker, "close");
        QTRY_VERIFY(!picker->property("visible").toBool());
    }

    // The policy's address in the notice goes to the router, which opens
    // web pages in the in-app browser; the notice closes.
    void thePolicyLinkOpensThePolicyPage()
    {
        const std::unique_ptr<QObject> root = showRoot();
        QVERIFY(root);
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
        // pageFailed records a route the router refused; the link must not cause one.
        QSignalSpy refused(m_app->tree()->router(), &MainRouter::pageFailed);
        QTRY_VERIFY(findItem(showingText("Add an account")));
        QVERIFY(click("Add an account"));
        QTRY_VERIFY(findItem(showingText("Privacy notice")));

        // The address ends the message.
        QQuickItem* message = findItem([](QQuickItem* item) {
            // The notice's message is taken to be the text edit that has content.
            return item->inherits("QQuickTextEdit") && item->property("length").toInt() > 0;
        });
        QVERIFY(message);
        QRectF last;
        // Rectangle of the character three places before the end, which lies inside the address
        // that ends the message.
        QMetaObject::invokeMethod(message, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
            Q_ARG(int, message->property("length").toInt() - 3));
        QTest::mouseClick(&*m_view, Qt::LeftButton, {}, message->mapToScene(last.center()).toPoint());

        // The link is routed to /launchUrl with the address as its query.
        QTRY_VERIFY(m_app->tree()->router()->location().startsWith(QStringLiteral("/launchUrl?url=")));
        QVERIFY(refused.isEmpty());
        QTRY_VERIFY(!findItem(showingText("Privacy notice")));
        // Popping the browser page returns to the accounts page under it.
        m_app->tree()->router()->pop();
        QTRY_COMPARE(m_app->tree()->router()->location(), QStringLiteral("/accounts"));
    }

    void welcomeThenSignInThenHome()
    {
        const std::unique_ptr<QObject> root = showRoot();
        QVERIFY(root);
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
        QCOMPARE(m_app->tree()->router()->location(), QStringLiteral("/accounts"));

        QTRY_VERIFY(findItem(showingText("Add an account")));
        QVERIFY(click("Add an account"));
        QTRY_VERIFY(findItem(showingText("Privacy notice")));
        QVERIFY(click("Agree"));

        QQuickItem* userName = nullptr;
        QTRY_VERIFY((userName = findItem([](QQuickItem* item) {
            // echoMode 0 is TextInput.Normal, which identifies the user name field; the password
            // field uses another mode.
            return item->inherits("QQuickTextField") && item->property("echoMode").toInt() == 0;
        })));
        QQuickItem* password = findItem([](QQuickItem* item) {
            return item->inherits("QQuickTextField") && item->property("echoMode").toInt() != 0;
        });
        QVERIFY(password);
        QQuickItem* signIn = findItem([](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text").toString() == "Sign in";
        });
        QVERIFY(signIn);
        // Sign in stays disabled until both fields have text.
        QVERIFY(!signIn->isEnabled());
        // Setting the text properties updates the bindings at once, so enabled is checked without
        // waiting.
        userName->setProperty("text", "newcomer");
        password->setProperty("text", "first-password");
        QVERIFY(signIn->isEnabled());
        // The sheet has risen into the window.
        QTRY_VERIFY(signIn->mapToScene(QPointF(0, signIn->height())).y() <= m_view->height());
        // Clicks the button's centre once the sheet has risen into view.
        QTest::mouseClick(&*m_view, Qt::LeftButton, {},
            signIn->mapToScene(QPointF(signIn->width() / 2, signIn->height() / 2)).toPoint());

        AccountCubit& accounts = m_private->services->accounts();
        // The cubit must select the new account that the sign-in produced.
        QTRY_COMPARE(accounts.state().selectedAccountId(), QStringLiteral("~tT5aLvO1tst"));
        QTRY_COMPARE(m_app->tree()->router()->location(), QStringLiteral("/home"));
        QTRY_VERIFY(findItem([](QQuickItem* item) {
            return QByteArray(item->metaObject()->className()).startsWith("TimelinePage");
        }));
        // QList::value(0) yields a default request when none was recorded, so the comparison fails
        // instead of crashing.
        QCOMPARE(m_service.requestsTo("/oauth/access_token").value(0).oauthParameter("x_auth_username"),
            QStringLiteral("newcomer"));
        // The form is gone with its password.
        QTRY_VERIFY(!findItem([](QQuickItem* item) { return item->inherits("QQuickTextField"); }));
    }
};

QTEST_MAIN(TestSignInFlow)
#include "tst_sign_in_flow.moc"
