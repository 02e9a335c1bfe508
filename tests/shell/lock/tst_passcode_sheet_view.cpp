/*
 * Shows the QML passcode sheet in a window and checks it as a user meets it: keyboard digits and
 * Backspace, clicks on its keys, the error it draws, and key sizes at several heights. show builds
 * a fresh model whose validator records each entry and refuses it. It then creates the sheet from
 * its QML resource with that model and puts it in a 400-wide window of the given height.
 * initTestCase sets up one engine for every test, and cleanup drops the sheet, view and model
 * after each one.
 */
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/PageInWindow.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/WindowItems.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

// The keypad as the user meets it: keys of the keyboard and clicks on its
// own keys, and keys that shrink with the window's height.
class TestPasscodeSheetView : public QObject {
    Q_OBJECT

    std::optional<PrivateServices> m_private;
    // Parented to the test object and shared by all test functions.
    QQmlEngine* m_engine = nullptr;
    std::optional<QQuickView> m_view;
    std::unique_ptr<PasscodeSheetModel> m_model;
    std::unique_ptr<QQuickItem> m_sheet;
    QStringList m_entries;

    void show(int height)
    {
        auto validator = [this](QString entry) -> QCoro::Task<std::optional<QString>> {
            m_entries.append(entry);
            co_return QStringLiteral("Wrong passcode!");
        };
        m_model = std::make_unique<PasscodeSheetModel>(
            PasscodeSheetModel::Options {.title = QStringLiteral("Unlock Tavlo"), .transparent = true},
            validator);
        m_view.reset();
        QQmlEngine& engine = *m_engine;
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/shell/lock/PasscodeSheet.qml")));
        // Passing the model as an initial property gives the sheet its model from creation on.
        QObject* made = component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(m_model.get())}});
        QVERIFY2(made, qPrintable(component.errorString()));
        m_sheet.reset(qobject_cast<QQuickItem*>(made));
        QVERIFY(showPageInWindow(m_view, m_sheet.get(), QSize(400, height)));
        // Focus on the sheet lets keyClick on the view reach the sheet's key handling.
        m_sheet->forceActiveFocus();
    }

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_engine = new QQmlEngine(this);
        setUpQmlEngine(*m_engine, *m_private->services);
    }

    void cleanup()
    {
        // The sheet and view go before the model, which the sheet holds as its model.
        m_sheet.reset();
        m_view.reset();
        m_model.reset();
        m_entries.clear();
    }

    // Digits and Backspace of the keyboard, and a click on a key.
    void keysAndClicks()
    {
        show(700);
        QTest::keyClick(&*m_view, Qt::Key_1);
        QTest::keyClick(&*m_view, Qt::Key_2);
        QCOMPARE(m_model->digitCount(), 2);
        QTest::keyClick(&*m_view, Qt::Key_Backspace);
        QCOMPARE(m_model->digitCount(), 1);
        // Clicking the 0 key enters a digit just as the keyboard does, so the entry becomes 1, 0,
        // 5, 9.
        QVERIFY(clickShownItem(*m_view, showingText(QStringLiteral("0"))));
        QTest::keyClick(&*m_view, Qt::Key_5);
        QTest::keyClick(&*m_view, Qt::Key_9);
        // The fourth digit submits "1059"; the refusal clears the dots and draws the validator's
        // text.
        QTRY_COMPARE(m_entries, QStringList {QStringLiteral("1059")});
        QCOMPARE(m_model->digitCount(), 0);
        QVERIFY(findShownItem(windowRoot(*m_view), drawnText(QStringLiteral("Wrong passcode!"))));
    }

    // Without a biometric action its place stays empty and "0" centred.
    void keysFitTheHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("keySize");
        // Each key size is 80 times the model's layout scale at that height.
        QTest::newRow("540") << 540 << 80.0;
        QTest::newRow("405") << 405 << 60.0;
        QTest::newRow("200") << 200 << 40.0;
    }

    void keysFitTheHeight()
    {
        QFETCH(int, height);
        QFETCH(double, keySize);
        show(height);
        QQuickItem* backspace = findShownItem(windowRoot(*m_view), named(QStringLiteral("backspaceKey")));
        QVERIFY(backspace);
        QCOMPARE(backspace->width(), keySize);
        QVERIFY(!findShownItem(windowRoot(*m_view), named(QStringLiteral("biometricKey"))));
        QQuickItem* zero = findShownItem(windowRoot(*m_view), showingText(QStringLiteral("0")));
        QVERIFY(zero);
        // Takes the centre of the "0" key in scene coordinates; 200 is the middle of the 400-wide
        // window.
        const QPointF centre = zero->mapToScene(QPointF(zero->width() / 2, 0));
        QCOMPARE(qRound(centre.x()), 200);
    }
};

QTEST_MAIN(TestPasscodeSheetView)
#include "tst_passcode_sheet_view.moc"
