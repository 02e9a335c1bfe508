/*
 * Loads the settings' passcode row, storage row and log console page from the app's QML resources
 * into one shown window, and drives them with real mouse and key events. initTestCase builds the
 * lock services and a 420 by 640 view whose engine is set up with those services. Each test keeps
 * the item it shows in m_shown. The passcode and storage tests keep their controller, and the
 * console test its state, in m_controller, so cleanup can drop both and close any settings sheet
 * left open. The show helper creates a settings QML file with its controller; the console test
 * builds its page the same way by hand.
 */
#include "core/l10n/AppTexts.h"
#include "core/log/LogConsoleState.h"
#include "core/log/LogPrinter.h"
#include "core/util/TemporaryDirectory.h"
#include "data/boxes/CubitStorage.h"
#include "data/store/AccountDirectory.h"
#include "screens/settings/SettingsStorageController.h"
#include "shell/lock/PasscodeSheetModel.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/WindowItems.h"
#include "tests/screens/settings/LockWithFakes.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

// Wraps one formatted log line as a console event of the given level and sequence; the fixed date
// keeps the formatted text independent of the clock.
OutputEvent outputEvent(LogLevel level, const QString& message, quint64 sequence)
{
    return OutputEvent {
        LogPrinter::format({level, message, {}, {}, QDateTime(QDate(2024, 1, 1), QTime(0, 0))}), level,
        sequence};
}

} // namespace

// The settings' passcode and storage rows and the log console page, through
// the real QML, with the mouse and the keyboard.
class TestSettingsRows : public QObject {
    Q_OBJECT

    std::optional<LockWithFakes> m_lock;
    // Held in optionals so the view is built after the lock services and torn down before them in
    // cleanupTestCase.
    std::optional<QQuickView> m_view;
    // Reset first in cleanup, so the item goes before the controller it was given as a property.
    std::unique_ptr<QQuickItem> m_shown;
    // Owns the controller or console state the shown item was given, while the tests keep using
    // raw pointers to it.
    std::unique_ptr<QObject> m_controller;

    // Valid only while m_lock is engaged, between initTestCase and cleanupTestCase.
    AppServices& services() { return m_lock->services(); }

private slots:
    void initTestCase()
    {
        m_lock.emplace();
        m_view.emplace();
        // Done before any component is created from this engine.
        setUpQmlEngine(*m_view->engine(), services());
        m_view->resize(420, 640);
        m_view->show();
        // Waits for activation rather than exposure alone, since the tests send key clicks to this
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&*m_view));
    }

    void cleanup()
    {
        m_shown.reset();
        m_controller.reset();
        // Closes any sheet a test opened and left, so the next test's checks of settingSheet start
        // from none.
        m_lock->entry.closeSettingSheet();
    }

    void cleanupTestCase()
    {
        m_view.reset();
        m_lock.reset();
    }

    // A click with no passcode creates one; with one, a right click opens
    // the row's menu, whose "Clear passcode" asks for the passcode first.
    void passcodeRowCreatesOrOffersItsMenu()
    {
        // Owned by m_controller; the raw pointer stays in use for refresh and subtitle below.
        auto* controller = new SettingsLockController(m_lock->rowServices());
        m_controller.reset(controller);
        show("SettingsPasscodeRow.qml", controller);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), showingText(AppTexts::passcodeLockNone())));
        // With no passcode yet, a left click on the title opens the create sheet.
        QVERIFY(clickShownItem(*m_view, showingText(AppTexts::passcodeLockTitle())));
        QTRY_VERIFY(m_lock->entry.settingSheet());
        QCOMPARE(m_lock->entry.settingSheet()->title(), AppTexts::lockCreateTitle());
        m_lock->entry.closeSettingSheet();

        // Creating the passcode through the check service and then refreshing the controller moves
        // the row to its set state, whose subtitle the controller supplies.
        awaitTask(m_lock->check.create(QStringLiteral("1234")));
        awaitTask(controller->refresh());
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), showingText(controller->subtitle())));
        // With a passcode, a right click opens the row's menu instead of a sheet.
        QVERIFY(clickShownItem(*m_view, showingText(AppTexts::passcodeLockTitle()), Qt::RightButton));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("changePasscodeItem")));
        QVERIFY(findShownItem(windowRoot(*m_view), named("biometricSwitchItem")));
        // Clearing opens a verify sheet rather than removing the passcode at once.
        QVERIFY(clickShownItem(*m_view, named("clearPasscodeItem")));
        QTRY_VERIFY(m_lock->entry.settingSheet());
        QCOMPARE(m_lock->entry.settingSheet()->title(), AppTexts::lockVerifyTitle());
        m_lock->entry.closeSettingSheet();

        // The menu key opens the menu too.
        m_shown->forceActiveFocus();
        // Focus must have reached the row before the menu key is sent.
        QTRY_VERIFY(m_shown->hasActiveFocus());
        QTest::keyClick(&*m_view, Qt::Key_Menu);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("changePasscodeItem")));
        // Escape closes the menu, which the next check confirms.
        QTest::keyClick(&*m_view, Qt::Key_Escape);
        QTRY_VERIFY(!findShownItem(windowRoot(*m_view), named("changePasscodeItem")));
    }

    // "Clear now" empties the private temporary folder and measures again;
    // its menu, by a right click or the menu key, opens the log console.
    void storageRowClearsAndLeadsToTheConsole()
    {
        // Three MiB planted in the private temporary folder, which the row then shows as 3.0.
        const QString planted = TemporaryDirectory::path() + "/converted.jpg";
        {
            QFile file(planted);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(3 * 1024 * 1024, 'x'));
        }
        // Kept to check, after clearing, that the current account's storage is still open.
        auto current = CubitStorage::build(AccountDirectory::path("~me"));
        RouterFixture fixture;
        // The router is local to this test; the controller gets its address, and the console route
        // is read from it.
        MainRouter& router = fixture.build();
        router.go("/home");
        auto* controller = new SettingsStorageController({.imageCache = &services().imageCache(),
            .accounts = [] { return QList<UserAccount> {RouterFixture::account("~me", "me")}; },
            .currentAccountId = "~me",
            .currentStorage = current,
            .openStorage = [](const QString& directory) { return CubitStorage::build(directory); },
            .router = &router});
        m_controller.reset(controller);
        show("SettingsStorageRow.qml", controller);
        // 3 * 1024 * 1024 bytes show as "3.0", and the second size starts at "0.0".
        QTRY_VERIFY(
            findShownItem(windowRoot(*m_view), showingText(AppTexts::localCachesSizes("3.0", "0.0"))));

        QVERIFY(clickShownItem(*m_view, named("clearNowButton")));
        // The file goes first; clearing() turning false marks the end of the work before the sizes
        // are read again.
        QTRY_VERIFY(!QFileInfo::exists(planted));
        QTRY_VERIFY(!controller->clearing());
        QTRY_VERIFY(
            findShownItem(windowRoot(*m_view), showingText(AppTexts::localCachesSizes("0.0", "0.0"))));
        // Clearing empties the folder but leaves the current account's storage open.
        QVERIFY(current->isOpen());

        // A right click on the button opens its menu, whose item leads to the console.
        QVERIFY(clickShownItem(*m_view, named("clearNowButton"), Qt::RightButton));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("logConsoleItem")));
        QVERIFY(clickShownItem(*m_view, named("logConsoleItem")));
        QTRY_COMPARE(router.location(), "/console");

        // Back to /home before the keyboard path to the same menu.
        router.go("/home");
        QQuickItem* button = findShownItem(windowRoot(*m_view), named("clearNowButton"));
        button->forceActiveFocus();
        QTRY_VERIFY(button->hasActiveFocus());
        QTest::keyClick(&*m_view, Qt::Key_Menu);
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("logConsoleItem")));
        QTest::keyClick(&*m_view, Qt::Key_Escape);
        // Dropped before the local router and fixture go out of scope.
        m_shown.reset();
    }

    // The console shows the events of its opening; the text and the lowest
    // level filter them, and the refresh button brings the later ones.
    void consoleFiltersByTextAndLevel()
    {
        // Levels Info, Warning and Error; two of the messages contain "error".
        QList<OutputEvent> ring {outputEvent(LogLevel::Info, "alpha started", 1),
            outputEvent(LogLevel::Warning, "beta error", 2), outputEvent(LogLevel::Error, "gamma error", 3)};
        // The lambda reads the ring by reference on each refresh, so an append is seen only by the
        // next refresh.
        auto* state = new LogConsoleState([&ring] { return ring; });
        // Refreshed before the page exists, so it opens on these three events.
        state->refresh();
        m_controller.reset(state);
        QQmlComponent component(
            m_view->engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/console/LogConsolePage.qml")));
        // The page is given no router and the console state as initial properties.
        m_shown.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("router"), QVariant::fromValue<QObject*>(nullptr)},
                {QStringLiteral("logConsole"), QVariant::fromValue(state)}})));
        QVERIFY2(m_shown, qPrintable(component.errorString()));
        m_shown->setParentItem(m_view->contentItem());
        m_shown->setSize(QSizeF(m_view->size()));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShownItem(windowRoot(*m_view), named("consoleEvents"))));
        QTRY_COMPARE(list->property("count").toInt(), 3);
        // All of it fits: the list is at its end, with no button to go there.
        QVERIFY(state->followsEnd());
        QTRY_VERIFY(!findShownItem(windowRoot(*m_view), named("consoleToEnd")));

        QQuickItem* field = findShownItem(windowRoot(*m_view), named("consoleFilter"));
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // Typing "error" leaves "beta error" and "gamma error": 2.
        for (const char c : QByteArray("error"))
            QTest::keyClick(&*m_view, c);
        QTRY_COMPARE(list->property("count").toInt(), 2);

        QVERIFY(clickShownItem(*m_view, named("consoleLevel")));
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("consoleLevelERROR")));
        // With ERROR as the lowest level, the Warning "beta error" drops out: 1.
        QVERIFY(clickShownItem(*m_view, named("consoleLevelERROR")));
        QTRY_COMPARE(list->property("count").toInt(), 1);

        // The Fatal "delta error" passes both filters but shows only after the refresh: still 1,
        // then 2.
        ring.append(outputEvent(LogLevel::Fatal, "delta error", 4));
        QCOMPARE(list->property("count").toInt(), 1);
        QVERIFY(clickShownItem(*m_view, named("consoleRefresh")));
        QTRY_COMPARE(list->property("count").toInt(), 2);

        // One click on the larger button raises the font size by exactly 1.
        const qreal size = state->fontSize();
        QVERIFY(clickShownItem(*m_view, named("consoleLarger")));
        QCOMPARE(state->fontSize(), size + 1);
        m_shown.reset();
    }

private:
    // Creates a settings QML file with the controller as its initial property and hangs it under
    // the view's content item at the view's width.
    void show(const char* file, QObject* controller)
    {
        QQmlComponent component(m_view->engine(),
            QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/settings/") + QLatin1String(file)));
        m_shown.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(controller)}})));
        QVERIFY2(m_shown, qPrintable(component.errorString()));
        m_shown->setParentItem(m_view->contentItem());
        m_shown->setWidth(m_view->width());
        // The height is never set here, so the wait is for the item to take one itself.
        QTRY_VERIFY(m_shown->isVisible() && m_shown->height() > 0);
    }
};

QTEST_MAIN(TestSettingsRows)
#include "tst_settings_rows.moc"
