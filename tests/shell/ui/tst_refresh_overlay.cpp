/*
 * Tests RefreshOverlayController as a state machine that a FakeClock drives. A pull moves it
 * through Drag and Armed, a release leads to Canceled or Snap, and after the clock advances it
 * goes on to Refresh, Done and back to None. The refresh action is a script function in a
 * QJSEngine, as QML would give it. That function bumps a global calls counter, and may hand back a
 * promise that the test settles later. The tests check the states in order, the progress values,
 * whether the indicator shows, and how many times the action runs, including when it fails, when
 * no action is set, and after dispose.
 */
#include "shell/ui/refresh/RefreshOverlayController.h"
#include "tests/core/util/FakeClock.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace std::chrono_literals;
using Status = RefreshOverlayController::Status;

namespace {

// A controller known to a script engine, as QML's would be, with a refresh
// action written in script.
struct Fixture {
    // The engine gets the globals controller and calls before the action is evaluated, so the
    // action's script can refer to them.
    explicit Fixture(const QString& action)
    {
        // CppOwnership keeps the engine's garbage collector from deleting the controller, which is
        // a member of this fixture.
        QJSEngine::setObjectOwnership(&controller, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("controller"), engine.newQObject(&controller));
        engine.globalObject().setProperty(QStringLiteral("calls"), 0);
        // Evaluating the text "(function () {...})" yields the function value itself, not a call
        // to it.
        controller.setRefreshAction(engine.evaluate(action));
    }

    // calls reads back the counter that the action script increments.
    int calls() { return engine.globalObject().property(QStringLiteral("calls")).toInt(); }

    QJSEngine engine;
    // The clock must be declared before the controller, because the controller is built from it,
    // and members are built in declaration order.
    FakeClock clock;
    RefreshOverlayController controller {clock};
};

// This action returns nothing, so the refresh has no promise to wait for.
const QString instantAction = QStringLiteral("(function () { calls++; })");

} // namespace

class TestRefreshOverlay : public QObject {
    Q_OBJECT

private slots:
    // These rows fit progress = distance / 80, capped at 1. For example, 8 gives 0.1 and 40 gives
    // 0.5. A pull of 80 or more arms.
    void pullingSetsProgressAndArms_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("progress");
        QTest::addColumn<Status>("status");
        QTest::newRow("a little") << 8.0 << 0.1 << Status::Drag;
        QTest::newRow("half way") << 40.0 << 0.5 << Status::Drag;
        QTest::newRow("full pull arms") << 80.0 << 1.0 << Status::Armed;
        QTest::newRow("beyond stays full") << 200.0 << 1.0 << Status::Armed;
    }

    void pullingSetsProgressAndArms()
    {
        QFETCH(double, distance);
        QFETCH(double, progress);
        QFETCH(Status, status);
        Fixture f(instantAction);
        f.controller.pulled(distance, true);
        QCOMPARE(f.controller.dragProgress(), progress);
        QCOMPARE(f.controller.status(), status);
        QVERIFY(f.controller.showsIndicator());
        QCOMPARE(f.controller.indicatorProgress(), progress);
    }

    // A release at 0.5 progress, short of arming, cancels. It also resets progress to 0 and hides
    // the ring at once.
    void releasingBeforeArmingGivesUp()
    {
        Fixture f(instantAction);
        f.controller.pulled(40, true);
        f.controller.released();
        QCOMPARE(f.controller.status(), Status::Canceled);
        QCOMPARE(f.controller.dragProgress(), 0.0);
        QVERIFY(!f.controller.showsIndicator());
        // The list bouncing back does not bring the ring back.
        f.clock.advance(200ms);
        // 200 ms later the status falls back to None, and the action never ran.
        QCOMPARE(f.controller.status(), Status::None);
        QCOMPARE(f.calls(), 0);
    }

    void armedReleaseSnapsAndRefreshes()
    {
        // The promise's resolver is stored in the script global resolveRefresh, so the test
        // decides when the refresh finishes.
        Fixture f(QStringLiteral(
            "(function () { calls++; return new Promise(function (r) { resolveRefresh = r; }); })"));
        // A pull of 90 is beyond the arming distance of 80.
        f.controller.pulled(90, true);
        f.controller.released();
        QCOMPARE(f.controller.status(), Status::Snap);
        QVERIFY(f.controller.showsIndicator());
        // Snapping keeps the pull's progress while the bounce is ignored.
        f.controller.pulled(30, false);
        QCOMPARE(f.controller.indicatorProgress(), 1.0);

        // 150 ms after the release the snap ends. Refresh starts, the action runs once, and
        // indicatorProgress reports -1 instead of a pull fraction.
        f.clock.advance(150ms);
        QCOMPARE(f.controller.status(), Status::Refresh);
        QVERIFY(f.controller.isRefreshing());
        QCOMPARE(f.controller.indicatorProgress(), -1.0);
        QCOMPARE(f.calls(), 1);

        f.engine.evaluate(QStringLiteral("resolveRefresh()"));
        // The promise's continuation runs only when the event loop turns, so QTRY waits for
        // isRefreshing to drop.
        QTRY_VERIFY(!f.controller.isRefreshing());
        QCOMPARE(f.controller.status(), Status::Done);
        // Done lasts until 200 ms more have passed, and then the overlay goes back to None.
        f.clock.advance(200ms);
        QCOMPARE(f.controller.status(), Status::None);
        QVERIFY(!f.controller.showsIndicator());
    }

    // One action throws before it returns, and the other returns a rejected promise. Each row
    // expects the overlay to reach Done anyway.
    void aFailedRefreshStillEnds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("throws") << QStringLiteral("(function () { calls++; throw new Error('offline'); })");
        QTest::newRow("rejects") << QStringLiteral(
            "(function () { calls++; return Promise.reject('offline'); })");
    }

    void aFailedRefreshStillEnds()
    {
        QFETCH(QString, action);
        Fixture f(action);
        // show starts a refresh without a pull. The action runs once the same 150 ms have passed.
        f.controller.show();
        f.clock.advance(150ms);
        QCOMPARE(f.calls(), 1);
        QTRY_VERIFY(!f.controller.isRefreshing());
        QCOMPARE(f.controller.status(), Status::Done);
    }

    void showNeedsAScope()
    {
        Fixture f(instantAction);
        // An empty QJSValue removes the action. show then does nothing, even a full second later.
        f.controller.setRefreshAction(QJSValue());
        f.controller.show();
        f.clock.advance(1s);
        QCOMPARE(f.controller.status(), Status::None);
        QCOMPARE(f.calls(), 0);
    }

    void disposedIgnoresEverything()
    {
        Fixture f(instantAction);
        // The pull at 40 happens before dispose, so status and progress keep its Drag and 0.5.
        f.controller.pulled(40, true);
        f.controller.dispose();
        // The spy is created after dispose, so it counts only changes caused by the calls that
        // follow. The test expects none.
        QSignalSpy changes(&f.controller, &RefreshOverlayController::indicatorChanged);
        f.controller.pulled(90, true);
        f.controller.released();
        f.controller.show();
        f.clock.advance(1s);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(f.controller.status(), Status::Drag);
        QCOMPARE(f.controller.dragProgress(), 0.5);
        QCOMPARE(f.calls(), 0);
    }
};

// No window is needed. The engine, the fake clock and the controller are enough.
QTEST_GUILESS_MAIN(TestRefreshOverlay)
#include "tst_refresh_overlay.moc"
