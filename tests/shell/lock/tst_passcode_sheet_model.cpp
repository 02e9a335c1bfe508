/*
 * Tests the passcode keypad model by feeding it presses and coroutine validators, then checking
 * the digit count, the verifying flag, the error text and the shake signal. An Answer's signal
 * holds each validator suspended until a "!" press emits it, so a row can inspect the keypad while
 * a check is pending. Other tests cover a validator that throws and the layout scale for a given
 * height. The last test creates a passcode in two steps through PasscodeSheets, backed by a fake
 * secure store, INI settings in a temporary directory and a fake clock.
 */
#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/lock/PasscodeCheck.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/lock/PasscodeSheets.h"
#include "tests/common/AwaitTask.h"
#include "tests/core/util/FakeClock.h"
#include "tests/data/store/FakeSecureStore.h"

#include <QCoroSignal>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace tavlo;

// Lets a test decide when a validator answers.
class Answer : public QObject {
    Q_OBJECT
signals:
    void given();
};

// The keypad's state: digits, errors and the validator's turn.
class TestPasscodeSheetModel : public QObject {
    Q_OBJECT

    // Presses: digits, "<" for backspace, "!" for the validator's answer.
    static void press(PasscodeSheetModel& sheet, Answer& answer, const QString& presses)
    {
        // Presses run left to right; any character other than '<' and '!' goes through digitValue
        // as a digit.
        for (const QChar key : presses) {
            if (key == u'<')
                sheet.pressBackspace();
            else if (key == u'!') {
                // Resumes the validator waiting in qCoro on given, which then returns its refusal
                // to the model.
                emit answer.given();
                // The validator goes on from the event loop.
                QTRY_VERIFY(!sheet.isVerifying());
            } else
                sheet.pressDigit(key.digitValue());
        }
    }

private slots:
    // Each row gives presses and the state after them. For example, in "1234!5" the four digits
    // start a check, "!" brings back the refusal and clears the dots, and "5" hides the error and
    // leaves one digit.
    void presses_data()
    {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("verifying");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QStringList>("validated");
        QTest::newRow("three digits") << "123" << 3 << false << false << QStringList();
        QTest::newRow("backspace") << "12<" << 1 << false << false << QStringList();
        QTest::newRow("backspace with none") << "<" << 0 << false << false << QStringList();
        // The fourth digit hands "1234" to the validator at once; the model stays verifying until
        // the answer comes.
        QTest::newRow("four digits wait for the answer")
            << "1234" << 4 << true << false << QStringList {"1234"};
        QTest::newRow("a fifth digit is ignored") << "12345" << 4 << true << false << QStringList {"1234"};
        QTest::newRow("backspace while verifying is ignored")
            << "1234<" << 4 << true << false << QStringList {"1234"};
        QTest::newRow("an error clears the dots") << "1234!" << 0 << false << true << QStringList {"1234"};
        QTest::newRow("backspace keeps the error") << "1234!<" << 0 << false << true << QStringList {"1234"};
        QTest::newRow("the next digit hides the error")
            << "1234!5" << 1 << false << false << QStringList {"1234"};
        QTest::newRow("a second entry") << "1234!5678" << 4 << true << false << QStringList {"1234", "5678"};
    }

    void presses()
    {
        QFETCH(QString, presses);
        QFETCH(int, digits);
        QFETCH(bool, verifying);
        QFETCH(bool, error);
        QFETCH(QStringList, validated);

        Answer answer;
        QStringList entries;
        // Records each entry, then waits for given and returns an error text. It never returns
        // nullopt, so every entry is refused.
        auto validator = [&](QString entry) -> QCoro::Task<std::optional<QString>> {
            entries.append(entry);
            co_await qCoro(&answer, &Answer::given);
            co_return QStringLiteral("Wrong passcode!");
        };
        PasscodeSheetModel sheet({.title = "Title"}, validator);
        // Every answer here is a refusal, so there should be one shake per "!".
        QSignalSpy shakes(&sheet, &PasscodeSheetModel::shakeRequested);
        press(sheet, answer, presses);
        QCOMPARE(sheet.digitCount(), digits);
        QCOMPARE(sheet.isVerifying(), verifying);
        QCOMPARE(!sheet.errorText().isEmpty(), error);
        QCOMPARE(entries, validated);
        QCOMPARE(shakes.count(), presses.count(u'!'));
    }

    // A validator that throws leaves a usable keypad that says so.
    void throwingValidator()
    {
        // The co_return makes the lambda a coroutine, so the throw lands in the returned task
        // rather than escaping the call.
        auto validator = [](QString) -> QCoro::Task<std::optional<QString>> {
            throw std::runtime_error("the store went away");
            co_return std::nullopt;
        };
        PasscodeSheetModel sheet({.title = "Title"}, validator);
        for (int digit : {1, 2, 3, 4})
            sheet.pressDigit(digit);
        QTRY_VERIFY(!sheet.isVerifying());
        // The keypad shows the app's check-failed text, not the exception's message.
        QCOMPARE(sheet.errorText(), AppTexts::lockCheckFailed());
        // The keypad still works: a digit after the failure starts a fresh entry.
        sheet.pressDigit(7);
        QCOMPARE(sheet.digitCount(), 1);
    }

    // 540 and taller keep full scale, and 405 gives 405/540 = 0.75. 200 expects 0.5 rather than
    // 200/540, about 0.37.
    void layoutScale_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::newRow("540") << 540.0 << 1.0;
        QTest::newRow("taller") << 900.0 << 1.0;
        QTest::newRow("405") << 405.0 << 0.75;
        QTest::newRow("200") << 200.0 << 0.5;
    }

    void layoutScale()
    {
        QFETCH(double, height);
        QFETCH(double, scale);
        QCOMPARE(PasscodeSheetModel::layoutScale(height), scale);
        // Applied to an 80-point key this gives 80, 60 and 40, the sizes the view test expects.
        QCOMPARE(80 * PasscodeSheetModel::layoutScale(height), 80 * scale);
    }

    // Two different entries store nothing and say so on the first step;
    // two equal ones store the passcode.
    void createInTwoSteps_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("stored");
        QTest::newRow("equal") << "2580" << true;
        QTest::newRow("different") << "2581" << false;
    }

    void createInTwoSteps()
    {
        QFETCH(QString, second);
        QFETCH(bool, stored);
        QTemporaryDir dir;
        auto store = std::make_shared<FakeSecureStore>();
        SecretItems secrets(store);
        // Settings go to an INI file in the temporary directory, so each run starts from empty
        // preferences.
        Preferences preferences(std::make_unique<QSettings>(dir.filePath("s.conf"), QSettings::IniFormat));
        FakeClock clock;
        PasscodeCheck check(secrets, preferences, clock);
        PasscodeSheets sheets(check, nullptr);
        int created = 0;
        // The callback counts finished creations; the test owns the returned sheet.
        std::unique_ptr<PasscodeSheetModel> sheet(sheets.passcodeCreateSheet([&] { ++created; }, nullptr));
        QCOMPARE(sheet->title(), AppTexts::lockCreateTitle());
        for (const QChar digit : QStringLiteral("2580"))
            sheet->pressDigit(digit.digitValue());
        // After the first four digits the sheet clears the dots and asks again under the repeat
        // title.
        QTRY_VERIFY(!sheet->isVerifying());
        QCOMPARE(sheet->title(), AppTexts::lockRepeatTitle());
        QCOMPARE(sheet->digitCount(), 0);
        for (const QChar digit : second)
            sheet->pressDigit(digit.digitValue());
        // The second step may take far longer than the default wait, so this waits up to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isVerifying(), 60000);
        QCOMPARE(created, stored ? 1 : 0);
        QCOMPARE(store->items.contains(QStringLiteral("passcode")), stored);
        QCOMPARE(sheet->errorText(), stored ? QString() : AppTexts::lockPasscodesDiffer());
        // Both outcomes return to the create title, so a mismatch starts over from the first step.
        QCOMPARE(sheet->title(), AppTexts::lockCreateTitle());
        // The same PasscodeCheck accepts the stored passcode, which shows it was written where
        // verify reads it.
        if (stored)
            QCOMPARE(awaitTask(check.verify(QStringLiteral("2580"))).result, PasscodeCheck::Result::Accepted);
    }
};

QTEST_GUILESS_MAIN(TestPasscodeSheetModel)
#include "tst_passcode_sheet_model.moc"
