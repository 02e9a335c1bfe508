/*
 * Drives the application lock in the real root QML window. initTestCase stores one account with
 * the passcode 1234 and no enrolled biometrics, then builds TavloApp, PasscodeCheck, AwakeGate and
 * PasscodeEntry. It loads TavloRoot.qml with app and lock set and shows the window once for all
 * tests. The test functions share that state and run in order: the first unlocks at start, the
 * next hides and shows the window to bring the keypad back, and the last unlocks again. Keys reach
 * the window through QTest key clicks.
 */
#include "MainWindow.h"

#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/awake/AwakeGate.h"
#include "shell/lock/LockWindowLifecycle.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/root/TavloApp.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/shell/lock/FakeBiometricAuth.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using Phase = PasscodeEntry::Phase;

// Long enough for the passcode's hash on a busy machine.
constexpr int kHashing = 60000;

// The lock in the application's root window, as the user meets it (the
// host's window with its own keys): the keypad at start, typed passcodes,
// the keypad again after the window was hidden, and the keys of the tabs
// after it.
class TestLockInRoot : public QObject {
    Q_OBJECT

    std::shared_ptr<FakeSecureStore> m_store = std::make_shared<FakeSecureStore>();
    // Optional because it can only be built in initTestCase, around the shared fake store.
    std::optional<PrivateServices> m_private;
    PageCatalog m_pages;
    FakeClock m_clock;
    FakeBiometricAuth m_biometric;
    // Emplaced after the pages are registered, since its engine is then set up for the app.
    std::optional<MainWindow> m_view;
    std::unique_ptr<TavloApp> m_app;
    std::unique_ptr<PasscodeCheck> m_check;
    std::unique_ptr<AwakeGate> m_awake;
    std::unique_ptr<PasscodeEntry> m_entry;
    std::unique_ptr<LockWindowLifecycle> m_lifecycle;
    std::unique_ptr<QObject> m_root;

    // Sends each digit as a key press to the window rather than to the keypad model, so typing
    // goes through the window's key handling.
    void type(const QString& digits)
    {
        for (const QChar digit : digits)
            QTest::keyClick(&*m_view, char(digit.toLatin1()));
    }

private slots:
    void initTestCase()
    {
        // The secrets and the fake keyring lock share the same fake store.
        m_private.emplace(AppServices::Secrets {m_store, std::make_unique<FakeKeyringLock>(m_store)});
        AppServices& services = *m_private->services;
        UserAccount account;
        account.uniqueId = QStringLiteral("~me");
        account.profile.id = QStringLiteral("me");
        account.profile.uniqueId = account.uniqueId;
        account.credentials = Credentials {QStringLiteral("token"), QStringLiteral("secret")};
        m_store->items.insert(QStringLiteral("user-account-list"), QStringLiteral("[]"));
        awaitTask(services.secretItems().getAccountList());
        awaitTask(services.secretItems().saveAccountList({account}));
        awaitTask(services.secretItems().setPasscode(QStringLiteral("1234")));
        services.preferences().setSelectedAccountId(account.uniqueId);
        // With nothing enrolled the keypad shows no biometric key, which keypadAtStart checks.
        m_biometric.kinds.clear();

        registerApplicationPages(m_pages);
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), services);
        m_app
            = std::make_unique<TavloApp>(services, m_pages, *m_view->engine(), QDBusConnection::sessionBus());
        m_check = std::make_unique<PasscodeCheck>(services.secretItems(), services.preferences(), m_clock);
        m_awake = std::make_unique<AwakeGate>(services.events());
        m_entry = std::make_unique<PasscodeEntry>(PasscodeEntry::Services {
            .check = *m_check,
            .accounts = services.accounts(),
            .biometric = m_biometric,
            .preferences = services.preferences(),
            .awake = *m_awake,
        });
        m_entry->start();
        // Ties the window's states to the entry, which is why hiding the window locks it in
        // keypadAfterHiding.
        m_lifecycle = std::make_unique<LockWindowLifecycle>(*m_view, *m_entry);

        QQmlComponent component(
            m_view->engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml")));
        m_root.reset(
            component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(m_app.get())},
                {QStringLiteral("lock"), QVariant::fromValue(m_entry.get())}}));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        auto* rootItem = qobject_cast<QQuickItem*>(m_root.get());
        // The root item is placed under the window's content item and sized to the window, 500 by
        // 720, so it is drawn and receives keys.
        rootItem->setParentItem(m_view->contentItem());
        m_view->resize(500, 720);
        rootItem->setSize(QSizeF(500, 720));
        m_view->show();
        m_view->requestActivate();
        // Key clicks in the tests need the window active.
        QVERIFY(QTest::qWaitForWindowActive(&*m_view));
        // Accounts load last; the tests wait for the keypad with QTRY rather than expecting it
        // here.
        awaitTask(services.accounts().init());
    }

    void cleanupTestCase()
    {
        // Released roughly in reverse order of creation: the QML root that refers to app and lock
        // first, the private services they were built on last.
        m_root.reset();
        m_lifecycle.reset();
        m_view.reset();
        m_entry.reset();
        m_app.reset();
        m_awake.reset();
        m_check.reset();
        m_private.reset();
    }

    // A start with a passcode shows the keypad; a wrong passcode typed on
    // the keyboard says so and the lock stays; the right one opens it.
    void keypadAtStart()
    {
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), drawnText(AppTexts::lockUnlockTitle())));
        // No biometrics are enrolled, so no fingerprint key is shown.
        QVERIFY(!findShownItem(windowRoot(*m_view), named(QStringLiteral("biometricKey"))));
        // The tabs' keys wait under the lock.
        QTRY_VERIFY(m_app->tree());
        MainRouter* router = m_app->tree()->router();
        const Branch::Index branch = router->currentBranch();
        QTest::keyClick(&*m_view, Qt::Key_2, Qt::ControlModifier);
        // Ctrl+2 under the lock leaves the branch unchanged.
        QCOMPARE(router->currentBranch(), branch);
        type(QStringLiteral("0000"));
        // The wrong passcode 0000 must first be hashed and compared, hence the long timeout.
        QTRY_COMPARE_WITH_TIMEOUT(m_entry->keypad()->errorText(), AppTexts::commonWrongPasscode(), kHashing);
        QCOMPARE(m_entry->phase(), Phase::Keypad);
        type(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(m_entry->phase(), Phase::Open, kHashing);
        QVERIFY(!findShownItem(windowRoot(*m_view), drawnText(AppTexts::lockUnlockTitle())));
        QTest::keyClick(&*m_view, Qt::Key_2, Qt::ControlModifier);
        // Once the lock is open, the same key changes the branch.
        QTRY_VERIFY(m_app->tree()->router()->currentBranch() != branch);
    }

    // Hidden (closed to the tray) and shown again: the keypad.
    void keypadAfterHiding()
    {
        // Relies on keypadAtStart having run first and left the lock open.
        QCOMPARE(m_entry->phase(), Phase::Open);
        m_view->hide();
        // Hiding locks at once, before any pass of the event loop.
        QVERIFY(m_entry->locked());
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&*m_view));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), drawnText(AppTexts::lockUnlockTitle())));
    }

    // Ctrl+, waits under the lock with the other keys of the tabs, and opens
    // the settings once the passcode is typed.
    void settingsKeyAfterUnlocking()
    {
        QCOMPARE(m_entry->phase(), Phase::Keypad);
        QSignalSpy asked(m_app->tree()->router(), &MainRouter::settingsRequested);
        QTest::keyClick(&*m_view, Qt::Key_Comma, Qt::ControlModifier);
        // Ctrl+, under the lock sends no settings request.
        QCOMPARE(asked.count(), 0);
        type(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(m_entry->phase(), Phase::Open, kHashing);
        QTest::keyClick(&*m_view, Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(asked.count(), 1);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), [](QQuickItem* item) {
            // QML types get generated class names that begin with the type name, so a prefix match
            // finds the settings page.
            return QByteArray(item->metaObject()->className()).startsWith("SettingsPage");
        }));
    }
};

QTEST_MAIN(TestLockInRoot)
#include "tst_lock_in_root.moc"
