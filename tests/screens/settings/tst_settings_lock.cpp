/*
 * Tests the settings passcode row over a LockWithFakes that init builds fresh for each test. A
 * static table checks the subtitle for each mix of passcode and biometric state. The other tests
 * set up a passcode and the fake reader, then build the controller and check what it reads.
 * Create, change and clear run through the entry's setting sheet, one digit at a time, and each
 * entry waits for any earlier hashing to finish.
 */
#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "tests/common/AwaitTask.h"
#include "tests/screens/settings/LockWithFakes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using Kind = BiometricKind::Kind;

// Long enough for the passcode's hash on a busy machine.
constexpr int kHashing = 60000;

// The settings' passcode row over the application lock, with a fingerprint
// reader of the test's own.
class TestSettingsLock : public QObject {
    Q_OBJECT

    std::optional<LockWithFakes> m_lock;
    // Built only after a test has set up the passcode, the preference and the reader, through
    // makeController.
    std::unique_ptr<SettingsLockController> m_controller;

    Preferences& preferences() { return m_lock->preferences(); }
    PasscodeCheck& check() { return m_lock->check; }
    PasscodeEntry& entry() { return m_lock->entry; }

    void enter(const QString& digits)
    {
        PasscodeSheetModel* sheet = entry().settingSheet();
        QVERIFY(sheet);
        // An earlier entry may still be hashing, so this waits up to kHashing for the sheet to
        // stop verifying before pressing digits.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isVerifying(), kHashing);
        // Each character becomes its digit value, so "1234" presses 1, 2, 3 and 4.
        for (const QChar digit : digits)
            sheet->pressDigit(digit.digitValue());
    }

private slots:
    // A new lock per test means a fresh store and preferences, so no passcode carries over.
    void init() { m_lock.emplace(); }

    void cleanup()
    {
        // The controller was made from the lock's services, so it is destroyed before the lock.
        m_controller.reset();
        m_lock.reset();
    }

    void subtitleSaysWhatIsSet_data()
    {
        QTest::addColumn<bool>("passcode");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("subtitle");
        // Without a passcode the biometric columns play no part in the text.
        QTest::newRow("no passcode") << false << true << true << Kind::Fingerprint
                                     << "No passcode set — tap to create";
        QTest::newRow("fingerprint on")
            << true << true << true << Kind::Fingerprint << "Passcode set · Fingerprint recognition on";
        QTest::newRow("fingerprint off")
            << true << true << false << Kind::Fingerprint << "Passcode set · Fingerprint recognition off";
        QTest::newRow("face off") << true << true << false << Kind::Face
                                  << "Passcode set · Face recognition off";
        // A reader reported unavailable reads "unavailable" whatever the stored switch says.
        QTest::newRow("nothing enrolled")
            << true << false << false << Kind::None << "Passcode set · Biometric recognition unavailable";
        // A kind that is neither fingerprint nor face is named "Biometric".
        QTest::newRow("another kind")
            << true << true << true << Kind::Other << "Passcode set · Biometric recognition on";
    }

    void subtitleSaysWhatIsSet()
    {
        QFETCH(bool, passcode);
        QFETCH(bool, available);
        QFETCH(bool, enabled);
        QFETCH(Kind, kind);
        QFETCH(QString, subtitle);
        // subtitleFor is static, so this table needs no controller or lock.
        QCOMPARE(SettingsLockController::subtitleFor(passcode, available, enabled, kind), subtitle);
    }

    // What the machine offers is asked each time; a reader that cannot be
    // asked counts as none.
    void readsTheLockAndTheReader_data()
    {
        QTest::addColumn<QList<Kind>>("kinds");
        QTest::addColumn<bool>("readerFails");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("fingerprint") << QList<Kind> {Kind::Fingerprint} << false
                                     << "Passcode set · Fingerprint recognition on";
        QTest::newRow("nothing enrolled")
            << QList<Kind> {} << false << "Passcode set · Biometric recognition unavailable";
        QTest::newRow("reader fails")
            << QList<Kind> {Kind::Fingerprint} << true << "Passcode set · Biometric recognition unavailable";
    }

    void readsTheLockAndTheReader()
    {
        QFETCH(QList<Kind>, kinds);
        QFETCH(bool, readerFails);
        QFETCH(QString, subtitle);
        // The passcode is created through the check itself, before the controller exists, so
        // refresh has to find it.
        awaitTask(check().create(QStringLiteral("1234")));
        preferences().setBiometric(true);
        m_lock->biometric.kinds = kinds;
        // With availabilityFails set, the "reader fails" row expects "unavailable" even though a
        // fingerprint is listed.
        m_lock->biometric.availabilityFails = readerFails;
        m_controller = makeController();
        // The refresh is awaited, so the subtitle is read after the controller has asked the check
        // and the reader.
        awaitTask(m_controller->refresh());
        QVERIFY(m_controller->hasPasscode());
        QCOMPARE(m_controller->subtitle(), subtitle);
    }

    void clearingThePasscodeTurnsFingerprintOff()
    {
        awaitTask(check().create(QStringLiteral("1234")));
        preferences().setBiometric(true);
        m_controller = makeController();
        // The controller fills its state after construction, so this waits for it to report the
        // switch on.
        QTRY_VERIFY(m_controller->biometricEnabled());
        QSignalSpy notices(m_controller.get(), &SettingsLockController::snackBarShown);

        // Clearing asks for the current passcode in the setting sheet. Once "1234" is accepted,
        // the test expects one reset notice, a closed sheet and the biometric preference off.
        m_controller->clearPasscode();
        enter(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, kHashing);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::passcodeLockReset());
        QVERIFY(!entry().settingSheet());
        QVERIFY(!preferences().biometric());
        QVERIFY(!awaitTask(check().hasPasscode()));
        QTRY_VERIFY(!m_controller->hasPasscode());
        QCOMPARE(m_controller->subtitle(), AppTexts::passcodeLockNone());
    }

    // Created, then changed after the old passcode; a wrong one changes nothing.
    void createdThenChanged()
    {
        m_controller = makeController();
        QSignalSpy notices(m_controller.get(), &SettingsLockController::snackBarShown);
        // Creating asks for the new passcode twice, hence two entries of "1234".
        m_controller->createPasscode();
        enter(QStringLiteral("1234"));
        enter(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, kHashing);
        QCOMPARE(notices.at(0).at(0).toString(), AppTexts::passcodeLockSet());
        QTRY_VERIFY(m_controller->hasPasscode());

        m_controller->changePasscode();
        // A wrong old passcode leaves the sheet open with the wrong-passcode error, and the stored
        // passcode stays "1234".
        enter(QStringLiteral("9999"));
        QTRY_COMPARE_WITH_TIMEOUT(
            entry().settingSheet()->errorText(), AppTexts::commonWrongPasscode(), kHashing);
        enter(QStringLiteral("1234"));
        // After the right old passcode the same sheet turns into the create step, which again
        // takes the new passcode twice.
        QTRY_VERIFY_WITH_TIMEOUT(
            entry().settingSheet() && entry().settingSheet()->title() == AppTexts::lockCreateTitle(),
            kHashing);
        enter(QStringLiteral("5678"));
        enter(QStringLiteral("5678"));
        QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 2, kHashing);
        QCOMPARE(notices.at(1).at(0).toString(), AppTexts::passcodeLockUpdated());
        QVERIFY(!entry().settingSheet());
        // The check now accepts the new passcode "5678".
        QCOMPARE(awaitTask(check().verify(QStringLiteral("5678"))).result, PasscodeCheck::Result::Accepted);
    }

private:
    std::unique_ptr<SettingsLockController> makeController()
    {
        return std::make_unique<SettingsLockController>(m_lock->rowServices());
    }
};

QTEST_MAIN(TestSettingsLock)
#include "tst_settings_lock.moc"
