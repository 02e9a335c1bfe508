/*
 * Exercises MainWindow: its quit shortcut, that it takes none of the application-wide shortcuts
 * TabKeyCommands lists, its initial and minimum sizes, and how a frame set by the user is kept and
 * restored. init clears QSettings before every test function, so a frame saved in one test never
 * reaches another. Within one function, a later window relies on what an earlier one left there.
 */
#include "MainWindow.h"

#include "shell/router/MainRouter.h"
#include "shell/tabs/TabKeyCommands.h"

#include <QQmlComponent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;

namespace {

const QRect userFrame(40, 30, 640, 800);

// Shows the window and moves it to userFrame, as its user would.
bool placedByUser(MainWindow& window)
{
    // Returns false if the window is never exposed or never reaches userFrame within qWaitFor's
    // timeout. The frame is set only after the window is exposed.
    window.present();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.setGeometry(userFrame);
    return QTest::qWaitFor([&window] { return window.geometry() == userFrame; });
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and before each data row.
    void init() { QSettings().clear(); }

    void quitKey()
    {
        MainWindow window;
        QSignalSpy quitSpy(&window, &MainWindow::quitRequested);
        window.present();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Ctrl+Q must emit quitRequested exactly once.
        QCOMPARE(quitSpy.size(), 1);
    }

    // The window takes none of the application's keys: two shortcuts on one
    // key are ambiguous, and neither fires.
    void leavesTheApplicationItsKeys_data()
    {
        QTest::addColumn<QString>("sequence");
        // One row for each sequence TabKeyCommands reports.
        for (const QString& sequence : TabKeyCommands().sequences())
            QTest::newRow(qPrintable(sequence)) << sequence;
    }

    void leavesTheApplicationItsKeys()
    {
        QFETCH(QString, sequence);
        MainWindow window;
        QQmlComponent component(window.engine());
        // An application-wide QML shortcut in the window's own engine. If the window also bound
        // the sequence, activatedAmbiguously would fire instead of activated.
        component.setData("import QtQuick\nShortcut { context: Qt.ApplicationShortcut }", QUrl());
        std::unique_ptr<QObject> shortcut(component.createWithInitialProperties({{"sequence", sequence}}));
        QVERIFY2(shortcut, qPrintable(component.errorString()));
        QSignalSpy activated(shortcut.get(), SIGNAL(activated()));
        QSignalSpy ambiguous(shortcut.get(), SIGNAL(activatedAmbiguously()));
        window.present();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(sequence));
        QCOMPARE(ambiguous.size(), 0);
        QCOMPARE(activated.size(), 1);
    }

    void initialSizeFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");

        // In both laptop rows the expected height is 48 less than the available height: 720 gives
        // 672, and 736 gives 688. The 560-high screen keeps 560, and an empty rect gives
        // kInitialSize.
        QTest::newRow("a desktop") << QRect(0, 0, 1920, 1040) << MainWindow::kInitialSize;
        QTest::newRow("a laptop, less a panel of 48 at the bottom")
            << QRect(0, 0, 1366, 720) << QSize(500, 672);
        QTest::newRow("a laptop, less a panel of 32 at the top")
            << QRect(0, 32, 1366, 736) << QSize(500, 688);
        QTest::newRow("a small screen: the minimum") << QRect(0, 0, 1024, 560) << QSize(500, 560);
        QTest::newRow("no screen known") << QRect() << MainWindow::kInitialSize;
    }

    void initialSizeFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(MainWindow::initialSizeFor(available), size);
    }

    // A laptop's 768 pixels, less a panel and a title bar, hold the window.
    void minimumFitsALaptop()
    {
        // The minimum height plus the decoration allowance must fit in 768 less a 48-pixel panel,
        // that is 720.
        QVERIFY(MainWindow::kMinimumSize.height() + MainWindow::kDecorationAllowance <= 768 - 48);
        QVERIFY(MainWindow::kMinimumSize.width() <= 1366);
    }

    void presentShowsTheClosedWindowAgain()
    {
        MainWindow window;
        // With settings cleared, a new window starts at the size computed for its screen's
        // available area.
        QCOMPARE(window.size(), MainWindow::initialSizeFor(window.screen()->availableGeometry()));
        QCOMPARE(window.minimumSize(), MainWindow::kMinimumSize);
        window.present();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Closing only hides the window, and present must show it again.
        window.close();
        QVERIFY(!window.isVisible());
        window.present();
        QVERIFY(window.isVisible());
    }

    void savedFrameWinsOverInitialSize()
    {
        {
            // The first window is closed and destroyed before the second one is built.
            MainWindow first;
            QVERIFY(placedByUser(first));
            first.close();
        }
        MainWindow second;
        // The second window starts in the frame the user gave the first, not in the computed
        // initial size.
        QCOMPARE(second.geometry(), userFrame);
    }

    void shownAgainInItsSavedFrame()
    {
        MainWindow window;
        QVERIFY(placedByUser(window));
        window.close();
        // While the window is away, a window manager may place it elsewhere.
        window.setGeometry(QRect(300, 200, 500, 720));
        window.present();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), userFrame);
    }
};

// Generates main, which runs each private slot in turn and feeds each test the rows of its _data
// slot.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
