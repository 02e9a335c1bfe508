/*
 * Tests WindowActivity, which says whether animations should run. A table checks the static
 * animationsRun decision over pairs of application state and window visibility, and a live test
 * follows a real window through its states while a spy counts the change signals. In the table
 * only an active application whose window is windowed or full screen runs animations.
 */
#include "shell/awake/WindowActivity.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace tavlo;

class TestWindowActivity : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<QWindow::Visibility>("visibility");
        QTest::addColumn<bool>("running");

        QTest::newRow("focused window") << Qt::ApplicationActive << QWindow::Windowed << true;
        QTest::newRow("focused full-screen window") << Qt::ApplicationActive << QWindow::FullScreen << true;
        QTest::newRow("another program has the focus")
            << Qt::ApplicationInactive << QWindow::Windowed << false;
        // The application can stay active while its window is minimised or hidden, so in these
        // rows the visibility alone turns animations off.
        QTest::newRow("minimised, focus left on it") << Qt::ApplicationActive << QWindow::Minimized << false;
        QTest::newRow("closed, focus left on it") << Qt::ApplicationActive << QWindow::Hidden << false;
        QTest::newRow("closed") << Qt::ApplicationInactive << QWindow::Hidden << false;
        // Any state other than ApplicationActive stops animations even with a windowed window.
        QTest::newRow("hidden by the system") << Qt::ApplicationHidden << QWindow::Windowed << false;
        QTest::newRow("suspended") << Qt::ApplicationSuspended << QWindow::Windowed << false;
    }

    void decision()
    {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(QWindow::Visibility, visibility);
        QFETCH(bool, running);
        QCOMPARE(WindowActivity::animationsRun(state, visibility), running);
    }

    // A real window: shown and focused, minimised, restored, closed and shown again.
    void followsTheWindow()
    {
        WindowActivity activity;
        // Records each change so the final count can show that every transition emitted exactly
        // once.
        QSignalSpy changed(&activity, &WindowActivity::animationsRunningChanged);
        QVERIFY(!activity.animationsRunning());

        QWindow window;
        window.show();
        window.requestActivate();
        QTRY_VERIFY(activity.animationsRunning());

        window.showMinimized();
        QTRY_VERIFY(!activity.animationsRunning());

        window.showNormal();
        window.requestActivate();
        QTRY_VERIFY(activity.animationsRunning());

        window.hide();
        QTRY_VERIFY(!activity.animationsRunning());

        window.show();
        window.requestActivate();
        QTRY_VERIFY(activity.animationsRunning());
        // Five changes: on when shown, off when minimised, on when restored, off when hidden, on
        // when shown again.
        QCOMPARE(changed.size(), 5);
    }
};

QTEST_MAIN(TestWindowActivity)
#include "tst_window_activity.moc"
