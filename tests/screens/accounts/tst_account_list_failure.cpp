/*
 * Drives the accounts page in a real window while a fake secure store holds two stored accounts
 * but reports itself locked. initTestCase builds the services around that store and a fake keyring
 * lock. It then registers the pages, sets up the QML engine, builds the app, awaits the account
 * cubit's first read and shows the root. The single test checks three things: the failure text
 * replaces the list, Retry only reads the store again without prompting, and Unlock prompts the
 * keyring once and lets both accounts appear.
 */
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
#include "tests/data/store/FakeKeyringLock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// Builds a predicate that matches only button items whose text property equals the given text
// exactly. The lambda keeps its own copy of text, so it outlives this call.
std::function<bool(QQuickItem*)> button(const QString& text)
{
    return [text](QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
    };
}

// Two accounts, none of them selected: once read, the page lists them.
QString storedList()
{
    QString list = QStringLiteral("[");
    for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Bo")}) {
        UserProfile profile;
        profile.id = name.toLower();
        profile.uniqueId = u'~' + name;
        profile.screenName = name;
        const UserAccount account {profile.uniqueId, profile, {QStringLiteral("t"), QStringLiteral("s")}};
        // list.size() > 1 holds only after the first account was appended. So Ann is written right
        // after the bracket and Bo with a leading comma, giving one valid JSON array.
        if (list.size() > 1)
            list += u',';
        list += QString::fromUtf8(account.toJson().toJsonText());
    }
    return list + u']';
}

} // namespace

// The accounts page of a user whose keyring is locked, in the window: the
// failure where the list would be, Retry reading again, Unlock asking the
// keyring and then showing the accounts.
class TestAccountListFailure : public QObject {
    Q_OBJECT

    std::shared_ptr<FakeSecureStore> m_store = std::make_shared<FakeSecureStore>();
    // Raw pointer into the lock handed over to the services below. It stays valid only while
    // m_private owns that lock, and lets the test read prompts afterwards.
    FakeKeyringLock* m_lock = nullptr;
    std::optional<PrivateServices> m_private;
    PageCatalog m_pages;
    std::optional<QQuickView> m_view;
    std::unique_ptr<TavloApp> m_app;
    std::unique_ptr<QObject> m_root;

    bool shows(const QString& text) { return findShownItem(windowRoot(*m_view), showingText(text)); }
    bool click(const QString& buttonText) { return clickShownItem(*m_view, button(buttonText)); }

private slots:
    void initTestCase()
    {
        // Stores the list and then locks the store, so every read fails until the keyring is
        // unlocked.
        m_store->items.insert(QStringLiteral("user-account-list"), storedList());
        m_store->locked = true;
        auto lock = std::make_unique<FakeKeyringLock>(m_store);
        m_lock = lock.get();
        m_private.emplace(AppServices::Secrets {m_store, std::move(lock)});
        registerApplicationPages(m_pages);
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        m_app = std::make_unique<TavloApp>(
            *m_private->services, m_pages, *m_view->engine(), QDBusConnection::sessionBus());
        // Awaited before the root is shown, so the first read has already failed when the page
        // appears.
        awaitTask(m_private->services->accounts().init());

        m_root = showTavloRoot(*m_view, *m_app);
        QVERIFY(m_root);
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void cleanupTestCase()
    {
        m_root.reset();
        m_view.reset();
        m_app.reset();
        m_private.reset();
    }

    void retryThenUnlockShowTheAccounts()
    {
        QCOMPARE(m_app->tree()->router()->location(), QStringLiteral("/accounts"));
        QTRY_VERIFY(shows("The keyring is locked"));
        QVERIFY(!shows("Add an account"));

        // Snapshots the read counter, so Retry is checked for exactly one more read whatever
        // startup did.
        const int reads = m_store->reads;
        QVERIFY(click("Retry"));
        QTRY_COMPARE(m_store->reads, reads + 1);
        QVERIFY(shows("The keyring is locked"));
        // Retry must not prompt the keyring; only Unlock does, which is checked next.
        QCOMPARE(m_lock->prompts, 0);

        QVERIFY(click("Unlock"));
        QTRY_COMPARE(m_lock->prompts, 1);
        // Waiting for the names shows that the read after the unlock succeeded and the list
        // replaced the failure.
        QTRY_VERIFY(shows("Ann"));
        QVERIFY(shows("Bo"));
        QVERIFY(!shows("The keyring is locked"));
    }
};

QTEST_MAIN(TestAccountListFailure)
#include "tst_account_list_failure.moc"
