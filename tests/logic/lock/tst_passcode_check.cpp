/*
 * Tests PasscodeCheck over a SecretItems backed by FakeSecureStore, INI Preferences in a temporary
 * folder, and a FakeClock that starts at a fixed wall time. init stores the passcode "1234" before
 * each test. makeCheck creates a new check over the same stores, which stands in for a restart.
 * The tests cover the growing wait after wrong entries, how that wait survives a restart or a
 * clock set back, create and remove, a locked store, and a real session keyring.
 */
#include "core/errors/StoreFailure.h"
#include "data/store/KeychainSecureStore.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/lock/PasscodeCheck.h"
#include "tests/common/AwaitTask.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeSecureStore.h"

#include <QDBusConnection>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace std::chrono_literals;
using Result = PasscodeCheck::Result;

// The check of an entered passcode and the growing wait after wrong ones.
class TestPasscodeCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<FakeSecureStore> m_store;
    std::unique_ptr<SecretItems> m_secrets;
    std::unique_ptr<Preferences> m_preferences;
    FakeClock m_clock;

    std::unique_ptr<PasscodeCheck> makeCheck()
    {
        // Every check shares the secrets, the preferences and the clock, so attempts counted by
        // one check are seen by the next.
        return std::make_unique<PasscodeCheck>(*m_secrets, *m_preferences, m_clock);
    }

private slots:
    void init()
    {
        m_store = std::make_shared<FakeSecureStore>();
        m_secrets = std::make_unique<SecretItems>(m_store);
        m_preferences = std::make_unique<Preferences>(
            std::make_unique<QSettings>(m_dir.filePath("settings.conf"), QSettings::IniFormat));
        // waitSurvivesRestart moves this start back by an hour and then restores it.
        m_clock.setWallStart(1'700'000'000'000);
        awaitTask(m_secrets->setPasscode(QStringLiteral("1234")));
    }

    void waitAfterWrongPasscodes_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("seconds");
        // The wait after the nth wrong entry: none through the fourth, 30 s after the fifth, 60 s
        // after the sixth, and 300 s from the seventh on, which the tenth shows too.
        QTest::newRow("fourth") << 4 << 0;
        QTest::newRow("fifth") << 5 << 30;
        QTest::newRow("sixth") << 6 << 60;
        QTest::newRow("seventh") << 7 << 300;
        QTest::newRow("tenth") << 10 << 300;
    }

    // Each wrong passcode counts once; during the wait nothing is checked
    // and nothing counted, and the right one resets the count.
    void waitAfterWrongPasscodes()
    {
        QFETCH(int, failures);
        QFETCH(int, seconds);
        auto check = makeCheck();
        PasscodeCheck::Verdict last;
        for (int i = 0; i < failures; ++i) {
            last = awaitTask(check->verify(QStringLiteral("0000")));
            QCOMPARE(last.result, Result::Wrong);
            // Advancing by each wait keeps later attempts from being refused as Waiting; otherwise
            // the count would stop growing.
            m_clock.advance(last.wait);
        }
        QCOMPARE(last.wait, std::chrono::milliseconds(std::chrono::seconds(seconds)));
        QCOMPARE(awaitTask(m_secrets->getPasscodeAttempts()).failures, failures);
        const auto again = awaitTask(check->verify(QStringLiteral("1234")));
        QCOMPARE(again.result, Result::Accepted);
        QCOMPARE(awaitTask(m_secrets->getPasscodeAttempts()).failures, 0);
    }

    // The wait holds across a restart, even the right passcode is refused
    // during it, and a clock set back never makes it longer.
    void waitSurvivesRestart()
    {
        auto check = makeCheck();
        // No time passes between these five entries, so the fifth one starts a 30 s wait.
        for (int i = 0; i < 5; ++i)
            awaitTask(check->verify(QStringLiteral("9999")));
        m_clock.advance(10s);
        check = makeCheck();
        const auto refused = awaitTask(check->verify(QStringLiteral("1234")));
        QCOMPARE(refused.result, Result::Waiting);
        // 10 s of the 30 s wait have passed, so 20 s remain for the new check.
        QCOMPARE(refused.wait, std::chrono::milliseconds(20s));
        QCOMPARE(awaitTask(m_secrets->getPasscodeAttempts()).failures, 5);
        // With the clock set back by 3,600,000 ms (one hour), the remaining wait is still the full
        // 30 s, not 30 s plus the hour.
        m_clock.setWallStart(1'700'000'000'000 - 3'600'000);
        QCOMPARE(awaitTask(check->remainingWait()), std::chrono::milliseconds(30s));
        m_clock.setWallStart(1'700'000'000'000);
        m_clock.advance(20s);
        QCOMPARE(awaitTask(check->verify(QStringLiteral("1234"))).result, Result::Accepted);
    }

    // Creating resets the count; removing also turns fingerprints off.
    void createAndRemove()
    {
        auto check = makeCheck();
        awaitTask(check->verify(QStringLiteral("0000")));
        awaitTask(check->create(QStringLiteral("4321")));
        QCOMPARE(awaitTask(m_secrets->getPasscodeAttempts()).failures, 0);
        QCOMPARE(awaitTask(check->verify(QStringLiteral("4321"))).result, Result::Accepted);
        // Turns fingerprints on first, so that remove() can be seen to turn them off.
        m_preferences->setBiometric(true);
        awaitTask(check->remove());
        QCOMPARE(awaitTask(check->hasPasscode()), false);
        QCOMPARE(m_preferences->biometric(), false);
        // Once the passcode is removed, the old code is no longer accepted.
        QCOMPARE(awaitTask(check->verify(QStringLiteral("4321"))).result, Result::Wrong);
    }

    // A locked secret store fails the check instead of answering.
    void lockedStoreFails()
    {
        auto check = makeCheck();
        m_store->locked = true;
        // The StoreFailure thrown by the locked store comes out through awaitTask.
        QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(check->verify(QStringLiteral("1234"))));
    }

    // In the session's keyring, as Tavlo keeps them.
    void countKeptInTheKeyring()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus with gnome-keyring (run inside dbus-run-session)");
        auto keyring = std::make_shared<KeychainSecureStore>(QStringLiteral("tavlo-test-passcode-check"));
        SecretItems secrets(keyring);
        PasscodeCheck check(secrets, *m_preferences, m_clock);
        awaitTask(check.create(QStringLiteral("2468")));
        for (int i = 0; i < 5; ++i)
            awaitTask(check.verify(QStringLiteral("1357")));
        // A second store opened with the same name reads back what the first one wrote.
        SecretItems reopened(
            std::make_shared<KeychainSecureStore>(QStringLiteral("tavlo-test-passcode-check")));
        const PasscodeAttempts kept = awaitTask(reopened.getPasscodeAttempts());
        QCOMPARE(kept.failures, 5);
        // The clock never moved, so the stored end of the wait is the current time plus 30,000 ms,
        // the wait after five failures.
        QCOMPARE(kept.waitUntil, m_clock.currentMSecsSinceEpoch() + 30'000);
        awaitTask(check.remove());
        // remove() also clears the stored count, as the reopened store shows.
        QCOMPARE(awaitTask(reopened.getPasscodeAttempts()).failures, 0);
    }
};

QTEST_GUILESS_MAIN(TestPasscodeCheck)
#include "tst_passcode_check.moc"
