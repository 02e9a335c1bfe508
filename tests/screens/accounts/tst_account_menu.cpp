#include "FakeService.h"
#include "data/store/Preferences.h"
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

#include <QPointer>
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

namespace {

// An account the fake service knows the token of.
UserAccount storedAccount(
    const QString& uniqueId, const QString& screenName, const QString& token, const QString& tokenSecret)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.profile.id = uniqueId.mid(1);
    account.profile.uniqueId = uniqueId;
    account.profile.screenName = screenName;
    account.credentials = Credentials {token, tokenSecret};
    return account;
}

bool isClass(QQuickItem* item, const char* prefix)
{
    return QByteArray(item->metaObject()->className()).startsWith(prefix);
}

} // namespace

// The account menu a signed-in user reaches from the home timeline's app
// bar, with two accounts stored, against the fake service.
class TestAccountMenu : public QObject {
    Q_OBJECT

    FakeService m_service;
    std::optional<PrivateServices> m_private;
    PageCatalog m_pages;
    std::optional<QQuickView> m_view;
    std::unique_ptr<TavloApp> m_app;
    std::unique_ptr<QObject> m_root;

    AccountCubit& accounts() { return m_private->services->accounts(); }

    QQuickItem* findItem(const std::function<bool(QQuickItem*)>& wanted)
    {
        return findShownItem(windowRoot(*m_view), wanted);
    }

    bool click(const QString& text, Qt::MouseButton button = Qt::LeftButton)
    {
        return clickShownItem(*m_view, showingText(text), button);
    }

    // The app bar's avatar of the page shown, once it is there.
    QQuickItem* avatar()
    {
        return findItem([](QQuickItem* item) { return isClass(item, "AccountAvatar_QMLTYPE"); });
    }

    // Opens the menu, and waits until it is open and drawn: laid out where a
    // user sees its entries.
    void clickAvatar()
    {
        QPointer<QQuickItem> shown;
        QTRY_VERIFY((shown = avatar()));
        QVERIFY(clickAndAwaitFrame(
            *m_view, shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2)).toPoint()));
        QTRY_VERIFY(shown && shown->property("menuOpen").toBool());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.listen());
        qputenv("TAVLO_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
        qputenv("TAVLO_WEB_BASE_URL", m_service.baseUrl().toString().toUtf8());
        m_private.emplace();
        registerApplicationPages(m_pages);
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_app = std::make_unique<TavloApp>(
            *m_private->services, m_pages, *m_view->engine(), QDBusConnection::sessionBus());
    }

    // Two accounts, the first selected, and the root at the phone size.
    void init()
    {
        awaitTask(m_private->services->secretItems().getAccountList());
        awaitTask(m_private->services->secretItems().saveAccountList(
            {storedAccount("~annika", "Annika", "test-access-token", "test-access-secret"),
                storedAccount("~bosse", "Bosse", "test-access-token-2", "test-access-secret-2")}));
        m_private->services->preferences().setSelectedAccountId("~annika");
        // A test before may have left the other account selected: its tree goes.
        const bool switching = accounts().state().selectedAccountId() != QStringLiteral("~annika");
        QSignalSpy rebuilt(m_app.get(), &TavloApp::treeChanged);
        awaitTask(accounts().init());
        QTRY_COMPARE(accounts().state().selectedAccountId(), QStringLiteral("~annika"));
        if (switching)
            QTRY_VERIFY(!rebuilt.isEmpty());

        m_root = showTavloRoot(*m_view, *m_app);
        QVERIFY(m_root);
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
        // A test before may have left the router elsewhere.
        m_app->tree()->router()->go(QStringLiteral("/home"));
        QTRY_COMPARE(m_app->tree()->router()->location(), QStringLiteral("/home"));
        // The refresh the page starts on opening is over: the bar shows its title again.
        QTRY_VERIFY(!m_service.requestsTo("/statuses/home_timeline.json").isEmpty());
        QTRY_VERIFY(findItem(drawnText("Home")));
    }

    void cleanup()
    {
        m_root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The application goes before the engine its pages live in, and that
    // before the services.
    void cleanupTestCase()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view.reset();
        m_private.reset();
    }

    void theAvatarIsNamedAndPicksAnotherAccount()
    {
        QQuickItem* shown = nullptr;
        QTRY_VERIFY((shown = avatar()));
        // Round, not stretched by the bar.
        QCOMPARE(shown->width(), shown->height());
        QTest::mouseMove(
            &*m_view, shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2)).toPoint());
        QTRY_VERIFY(findItem(drawnText("Accounts")));

        clickAvatar();
        QTRY_VERIFY(findItem(showingText("Add / manage accounts")));
        QVERIFY(findItem(showingText("Annika")));
        QSignalSpy rebuilt(m_app.get(), &TavloApp::treeChanged);
        QVERIFY(click("Bosse"));
        QTRY_COMPARE(accounts().state().selectedAccountId(), QStringLiteral("~bosse"));
        // The new account's home, with its own avatar and menu.
        QTRY_VERIFY(!rebuilt.isEmpty());
        QTRY_VERIFY(!findItem(showingText("Add / manage accounts")));
        clickAvatar();
        QTRY_VERIFY(findItem(showingText("Annika")));
    }

    // "Add / manage accounts" opens the accounts in the sheet, with a close
    // button where a page elsewhere has its back button; it closes the sheet.
    void theAccountSheetClosesWithItsCloseButton()
    {
        clickAvatar();
        QTRY_VERIFY(findItem(showingText("Add / manage accounts")));
        QVERIFY(click("Add / manage accounts"));
        QQuickItem* close = nullptr;
        QTRY_VERIFY((close = findItem(named("accountsCloseButton"))));
        // Once the sheet has come in.
        QObject* sheet = nullptr;
        for (QQuickItem* item = close; item && !sheet; item = item->parentItem()) {
            if (item->parent() && item->parent()->inherits("QQuickPopup"))
                sheet = item->parent();
        }
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(clickShownItem(*m_view, named("accountsCloseButton")));
        QTRY_VERIFY(!findItem(named("accountsCloseButton")));
        QCOMPARE(m_app->tree()->router()->location(), QStringLiteral("/home"));
    }

    void theAccountPageListsTheAccountsAndSignsIn()
    {
        // Where "Add / manage accounts" goes (tst_account_rows clicks it).
        m_app->tree()->router()->push(QStringLiteral("/accounts"));
        QTRY_COMPARE(m_app->tree()->router()->location(), QStringLiteral("/accounts"));
        QTRY_VERIFY(findItem(drawnText("Add a new account")));
        // The page has slid in.
        QTRY_VERIFY(findItem([this](QQuickItem* item) {
            return drawnText("bosse")(item)
                && item->mapToScene(QPointF(item->width(), 0)).x() <= m_view->width();
        }));

        // Adding one opens the sign-in form.
        QVERIFY(clickShownItem(*m_view, drawnText("Add a new account")));
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = findItem([](QQuickItem* item) { return item->inherits("QQuickTextField"); })));
        QTRY_VERIFY(findItem(drawnText("Sign in")));

        // The form goes again, as its close button would take it.
        QObject* form = field;
        while (form && !form->inherits("QQuickPopup"))
            form = form->parent();
        QVERIFY(form);
        QMetaObject::invokeMethod(form, "close");
        QTRY_VERIFY(!findItem([](QQuickItem* item) { return item->inherits("QQuickTextField"); }));
    }
};

QTEST_MAIN(TestAccountMenu)
#include "tst_account_menu.moc"
