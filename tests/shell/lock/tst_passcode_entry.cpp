#include "FakeService.h"
#include "core/l10n/AppTexts.h"
#include "data/events/EventStreamService.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/awake/AwakeGate.h"
#include "shell/lock/LockSignIn.h"
#include "shell/lock/PasscodeEntry.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/lock/PasscodeSheets.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/PrivateServices.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/shell/lock/FakeBiometricAuth.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;
using Phase = PasscodeEntry::Phase;

// Long enough for the passcode's hash on a busy machine.
constexpr int kHashing = 60000;

namespace {

UserAccount accountNamed(const QString& uniqueId, const QString& userId)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.profile.id = userId;
    account.profile.uniqueId = uniqueId;
    account.credentials = Credentials {uniqueId + "-token", uniqueId + "-secret"};
    return account;
}

// The one account the fake service signs in as.
UserAccount testerAccount()
{
    return accountNamed(QStringLiteral("~tT5aLvO1tst"), QStringLiteral("tavlo_tester"));
}

} // namespace

// The application lock through the window's states, told as the window
// would tell them, with the view's animations ending when the test says.
class TestPasscodeEntry : public QObject {
    Q_OBJECT

    FakeService m_service;
    std::shared_ptr<FakeSecureStore> m_store;
    FakeKeyringLock* m_keyring = nullptr;
    std::optional<PrivateServices> m_private;
    FakeClock m_clock;
    std::unique_ptr<PasscodeCheck> m_check;
    FakeBiometricAuth m_biometric;
    std::unique_ptr<AwakeGate> m_awake;
    std::unique_ptr<PasscodeEntry> m_entry;
    std::optional<EventSubscription> m_awakeSubscription;
    int m_awakes = 0;

    AppServices& services() { return *m_private->services; }

    // The events fired so far, once the event loop delivered them.
    int awakes()
    {
        QCoreApplication::processEvents();
        return m_awakes;
    }

    // Stores the accounts and the passcode (none: no passcode), then starts
    // the lock as start-up does.
    void startWith(const QList<UserAccount>& accounts, const std::optional<QString>& passcode)
    {
        m_store->items.insert(QStringLiteral("user-account-list"), QStringLiteral("[]"));
        awaitTask(services().secretItems().getAccountList());
        awaitTask(services().secretItems().saveAccountList(accounts));
        awaitTask(services().secretItems().setPasscode(passcode));
        startLock();
    }

    void startLock()
    {
        m_entry = std::make_unique<PasscodeEntry>(PasscodeEntry::Services {
            .check = *m_check,
            .accounts = services().accounts(),
            .biometric = m_biometric,
            .preferences = services().preferences(),
            .awake = *m_awake,
        });
        m_entry->start();
        awaitTask(services().accounts().init());
    }

    void enter(const QString& digits)
    {
        for (const QChar digit : digits)
            m_entry->keypad()->pressDigit(digit.digitValue());
    }

    // The right passcode on the keypad, and the dismissal to its end.
    void unlock()
    {
        QVERIFY(m_entry->keypad());
        enter(QStringLiteral("1234"));
        QTRY_VERIFY_WITH_TIMEOUT(m_entry->dismissing(), kHashing);
        m_entry->dismissFinished();
        QCOMPARE(m_entry->phase(), Phase::Open);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.listen());
        qputenv("TAVLO_API_BASE_URL", m_service.baseUrl().toString().toUtf8());
        qputenv("TAVLO_WEB_BASE_URL", m_service.baseUrl().toString().toUtf8());
    }

    void init()
    {
        m_store = std::make_shared<FakeSecureStore>();
        auto keyring = std::make_unique<FakeKeyringLock>(m_store);
        m_keyring = keyring.get();
        m_private.emplace(AppServices::Secrets {m_store, std::move(keyring)});
        m_check
            = std::make_unique<PasscodeCheck>(services().secretItems(), services().preferences(), m_clock);
        m_awake = std::make_unique<AwakeGate>(services().events());
        m_awakes = 0;
        m_awakeSubscription.emplace(
            services().events().listen<AppAwakeEvent>([this](const AppAwakeEvent&) { ++m_awakes; }));
        m_biometric = FakeBiometricAuth();
        services().preferences().setBiometric(true);
    }

    void cleanup()
    {
        m_entry.reset();
        m_awakeSubscription.reset();
        m_awake.reset();
        m_check.reset();
        m_private.reset();
    }

    // Without a passcode the lock never shows, and the window's own
    // announcements of a return go out as they always did.
    void noPasscodeChangesNothing()
    {
        startWith({testerAccount()}, std::nullopt);
        QTRY_COMPARE(m_entry->phase(), Phase::Open);
        m_entry->inactive();
        m_entry->hidden();
        m_awake->announce();
        m_entry->resumed();
        QCOMPARE(m_entry->phase(), Phase::Open);
        QCOMPARE(awakes(), 1);
        QCOMPARE(m_biometric.prompts, 0);
    }

    // A start with a passcode shows the keypad; the right passcode lets the
    // user in and says the application is awake, once.
    void launchShowsKeypad()
    {
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        QTRY_COMPARE(m_biometric.prompts, 1);
        QCOMPARE(awakes(), 0);
        unlock();
        QCOMPARE(awakes(), 1);
    }

    // Another window in front only blurs; coming back takes the blur away
    // without asking.
    void focusLostAndBackOnlyBlurs()
    {
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        unlock();
        QSignalSpy reversal(m_entry.get(), &PasscodeEntry::blurReversalStarted);
        m_entry->inactive();
        QCOMPARE(m_entry->phase(), Phase::Blurred);
        m_entry->resumed();
        QCOMPARE(reversal.count(), 1);
        m_entry->blurReversalFinished();
        QCOMPARE(m_entry->phase(), Phase::Open);
        QVERIFY(!m_entry->keypad());
        QCOMPARE(awakes(), 1);
    }

    // Hidden and back: the keypad with one automatic fingerprint prompt,
    // however often the window goes and comes while it is up; the return
    // the window announces waits for the unlock.
    void hiddenAndBackAsksOnce()
    {
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        unlock();
        m_biometric.prompts = 0;
        m_entry->inactive();
        m_entry->hidden();
        m_awake->announce();
        m_entry->resumed();
        QCOMPARE(m_entry->phase(), Phase::Keypad);
        QTRY_COMPARE(m_biometric.prompts, 1);
        m_entry->inactive();
        m_entry->hidden();
        m_entry->resumed();
        QCoreApplication::processEvents();
        QCOMPARE(m_biometric.prompts, 1);
        QCOMPARE(awakes(), 1);
        unlock();
        QCOMPARE(awakes(), 2);
    }

    // A matching fingerprint unlocks as the passcode does.
    void fingerprintUnlocks()
    {
        m_biometric.answer = BiometricAuth::Result::Matched;
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_VERIFY_WITH_TIMEOUT(m_entry->dismissing(), kHashing);
        m_entry->dismissFinished();
        QCOMPARE(m_entry->phase(), Phase::Open);
        QCOMPARE(awakes(), 1);
    }

    // A wrong passcode shakes and keeps the lock; the fifth in a row makes
    // the user wait.
    void wrongPasscodesKeepTheLock()
    {
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        PasscodeSheetModel* keypad = m_entry->keypad();
        QSignalSpy shakes(keypad, &PasscodeSheetModel::shakeRequested);
        for (int i = 1; i <= 5; ++i) {
            enter(QStringLiteral("0000"));
            QTRY_COMPARE_WITH_TIMEOUT(shakes.count(), i, kHashing);
            QVERIFY(!keypad->isVerifying());
        }
        QCOMPARE(keypad->errorText(), PasscodeSheets::waitText(30s));
        QCOMPARE(keypad->digitCount(), 0);
        enter(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(shakes.count(), 6, kHashing);
        QCOMPARE(m_entry->phase(), Phase::Keypad);
        m_clock.advance(30s);
        unlock();
    }

    // Hidden while the blur goes away: the blur stays and the keypad shows
    // on return.
    void hideDuringBlurReversalShowsKeypad()
    {
        startWith({testerAccount()}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        unlock();
        m_entry->inactive();
        m_entry->resumed();
        m_entry->hidden();
        m_entry->blurReversalFinished();
        QVERIFY(m_entry->locked());
        m_entry->resumed();
        QCOMPARE(m_entry->phase(), Phase::Keypad);
    }

    // A read that finds no accounts removes the passcode and turns the
    // fingerprint off; a read that fails keeps the lock with the keyring
    // notice and the passcode, until the keyring opens.
    void emptyListRemovesPasscode()
    {
        startWith({}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Open);
        QVERIFY(!m_store->items.contains(QStringLiteral("passcode")));
        QCOMPARE(services().preferences().biometric(), false);
    }

    void unreadableListKeepsLock()
    {
        m_store->items.insert(QStringLiteral("user-account-list"), QStringLiteral("[]"));
        awaitTask(services().secretItems().getAccountList());
        awaitTask(services().secretItems().saveAccountList({testerAccount()}));
        awaitTask(services().secretItems().setPasscode(QStringLiteral("1234")));
        m_store->locked = true;
        startLock();
        QTRY_COMPARE(m_entry->phase(), Phase::StoreUnreadable);
        QVERIFY(m_entry->keyringLocked());
        QVERIFY(!m_entry->keypad());
        m_entry->resumed();
        QCOMPARE(m_entry->phase(), Phase::StoreUnreadable);
        QVERIFY(m_store->items.contains(QStringLiteral("passcode")));
        m_keyring->lockChanged(false);
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
    }

    // "Sign in again" resets the passcode only for the picked account's own
    // user; another user's sign-in fails and the lock stays.
    void signInAgain_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<bool>("reset");
        QTest::newRow("the picked account") << "~tT5aLvO1tst" << true;
        QTest::newRow("another account") << "~someoneElse" << false;
    }

    void signInAgain()
    {
        QFETCH(QString, storedId);
        QFETCH(bool, reset);
        startWith({accountNamed(storedId, QStringLiteral("tavlo_tester"))}, QStringLiteral("1234"));
        QTRY_COMPARE(m_entry->phase(), Phase::Keypad);
        PasscodeSheetModel* keypad = m_entry->keypad();
        keypad->signInAgain();
        LockSignIn* signIn = keypad->signIn();
        QVERIFY(signIn);
        QCOMPARE(signIn->accountCount(), 1);
        signIn->pick(0);
        QCOMPARE(signIn->pickedUserId(), QStringLiteral("tavlo_tester"));
        signIn->signIn(QStringLiteral("tavlo_tester"), QStringLiteral("password"));
        QTRY_VERIFY_WITH_TIMEOUT(!signIn->busy(), kHashing);
        QCOMPARE(m_entry->dismissing(), reset);
        QCOMPARE(m_store->items.contains(QStringLiteral("passcode")), !reset);
        QCOMPARE(signIn->errorText().startsWith(AppTexts::signInFailed()), !reset);
        QCOMPARE(services().accounts().state().accounts.size(), 1);
    }

    // A sheet of the settings goes when the window is hidden.
    void hiddenClosesSettingSheet()
    {
        startWith({testerAccount()}, std::nullopt);
        QTRY_COMPARE(m_entry->phase(), Phase::Open);
        m_entry->showPasscodeSheet(m_entry->passcodeCreateSheet());
        QVERIFY(m_entry->settingSheet());
        m_entry->showPasscodeSheet(m_entry->passcodeVerifySheet());
        m_entry->hidden();
        QVERIFY(!m_entry->settingSheet());
    }
};

QTEST_MAIN(TestPasscodeEntry)
#include "tst_passcode_entry.moc"
