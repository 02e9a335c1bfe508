/*
 * Runs pull-to-refresh as a state machine. pulled and released move the status through Drag, Armed
 * or Canceled; show starts a refresh without a pull; timers from the Clock drive Snap to Refresh
 * and Done or Canceled back to None. A refresh calls the QML refreshAction, and a returned
 * thenable ends the refresh through a RefreshSettlement when it settles; any other answer ends it
 * at once. A generation number lets only the latest refresh finish, and dispose stops the timer
 * and freezes status, refreshing state and drag progress.
 */
#include "shell/ui/refresh/RefreshOverlayController.h"

#include "core/util/Clock.h"

#include <QJSEngine>

#include <algorithm>

namespace tavlo {

namespace {

// How long the list takes to snap to its refreshing place, and the ring to
// leave once the refresh is over or the pull was given up.
constexpr int snapMilliseconds = 150;
constexpr int dismissMilliseconds = 200;

} // namespace

// Tells its controller once that the refresh it was made for is over.
class RefreshSettlement : public QObject {
    Q_OBJECT

public:
    // Parented to the controller, so the reference it holds stays valid for its whole life.
    RefreshSettlement(RefreshOverlayController& controller, int generation)
        : QObject(&controller)
        , m_controller(controller)
        , m_generation(generation)
    {
    }

    Q_INVOKABLE void settle()
    {
        m_controller.finishRefresh(m_generation);
        // Both the fulfil and reject handlers call this; deleteLater frees the object after the
        // call returns.
        deleteLater();
    }

private:
    RefreshOverlayController& m_controller;
    int m_generation;
};

RefreshOverlayController::RefreshOverlayController(QObject* parent)
    : RefreshOverlayController(Clock::system(), parent)
{
}

RefreshOverlayController::RefreshOverlayController(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    // Each change that feeds showsIndicator or indicatorProgress also emits indicatorChanged.
    connect(
        this, &RefreshOverlayController::statusChanged, this, &RefreshOverlayController::indicatorChanged);
    connect(this, &RefreshOverlayController::dragProgressChanged, this,
        &RefreshOverlayController::indicatorChanged);
    connect(this, &RefreshOverlayController::isRefreshingChanged, this,
        &RefreshOverlayController::indicatorChanged);
}

RefreshOverlayController::~RefreshOverlayController() = default;

bool RefreshOverlayController::showsIndicator() const
{
    // Shown while pulled at all, armed, snapping or refreshing.
    return m_dragProgress > 0 || m_status == Status::Armed || m_status == Status::Snap || m_isRefreshing;
}

double RefreshOverlayController::indicatorProgress() const
{
    // -1 makes the ring spin while the refresh runs; during Snap it keeps showing the pull's fill.
    return m_isRefreshing && m_status != Status::Snap ? -1.0 : m_dragProgress;
}

void RefreshOverlayController::setRefreshAction(const QJSValue& action)
{
    // A strictly equal value emits nothing, so rebinding the same function is quiet.
    if (m_refreshAction.strictlyEquals(action))
        return;
    m_refreshAction = action;
    emit refreshActionChanged();
}

void RefreshOverlayController::setStatus(Status status)
{
    if (m_disposed || status == m_status)
        return;
    m_status = status;
    // Ending states clear the pull so the ring does not keep its last fill.
    if (status == Status::None || status == Status::Done || status == Status::Canceled)
        setDragProgress(0);
    emit statusChanged();
}

void RefreshOverlayController::setIsRefreshing(bool refreshing)
{
    if (m_disposed || refreshing == m_isRefreshing)
        return;
    m_isRefreshing = refreshing;
    emit isRefreshingChanged();
}

void RefreshOverlayController::setDragProgress(double progress)
{
    if (m_disposed)
        return;
    // A pull of 1.5× fullPull clamps to 1.
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_dragProgress)
        return;
    m_dragProgress = progress;
    emit dragProgressChanged();
}

void RefreshOverlayController::pulled(double distance, bool dragging)
{
    // While snapping, refreshing or done, list movement leaves the ring alone.
    if (m_status == Status::Snap || m_status == Status::Refresh || m_status == Status::Done)
        return;
    const double pull = std::max(distance, 0.0);
    setDragProgress(pull / fullPull);
    // Without a finger on the list, only the fill follows the distance; the status stays.
    if (!dragging)
        return;
    // Dragging back above the top drops a Drag or Armed ring to None.
    if (pull <= 0) {
        if (m_status == Status::Drag || m_status == Status::Armed)
            setStatus(Status::None);
        return;
    }
    // A new drag drops any pending timed step, such as a cancelled pull's return to None.
    m_timer.reset();
    // A pull of at least fullPull arms the refresh; anything less is Drag.
    setStatus(pull >= fullPull ? Status::Armed : Status::Drag);
}

void RefreshOverlayController::released()
{
    // Release while armed refreshes; in Drag the pull is given up and the ring leaves after 200
    // ms; other statuses ignore it.
    if (m_status == Status::Armed) {
        startRefresh();
    } else if (m_status == Status::Drag) {
        setStatus(Status::Canceled);
        settleAfter(dismissMilliseconds, Status::None);
    }
}

void RefreshOverlayController::show()
{
    if (m_disposed || !m_refreshAction.isCallable())
        return;
    // A refresh that is already under way is not restarted.
    if (m_status == Status::Snap || m_status == Status::Refresh || m_isRefreshing)
        return;
    startRefresh();
}

void RefreshOverlayController::dispose()
{
    m_timer.reset();
    m_disposed = true;
}

void RefreshOverlayController::startRefresh()
{
    setStatus(Status::Snap);
    // The Snap delay lets the list reach its refreshing place before the action runs.
    m_timer = m_clock.startTimer(std::chrono::milliseconds(snapMilliseconds), [this] {
        setStatus(Status::Refresh);
        runRefreshAction();
    });
}

void RefreshOverlayController::runRefreshAction()
{
    // A new generation makes the settlement of any earlier refresh stale.
    const int generation = ++m_generation;
    setIsRefreshing(true);
    QJSValue action = m_refreshAction;
    // Without a callable action the refresh still goes through Done and back to None.
    if (!action.isCallable()) {
        finishRefresh(generation);
        return;
    }
    const QJSValue answer = action.call();
    const QJSValue then = answer.isObject() ? answer.property(QStringLiteral("then")) : QJSValue();
    // A plain return value or an error ends the refresh at once.
    if (answer.isError() || !then.isCallable()) {
        finishRefresh(generation);
        return;
    }
    // A promise settles later, perhaps after this controller is gone: the
    // settlement object dies with it, and then nobody is told.
    QJSEngine* engine = qjsEngine(this);
    // Without an engine no settle function can be built, so the refresh ends now.
    if (!engine) {
        finishRefresh(generation);
        return;
    }
    auto* settlement = new RefreshSettlement(*this, generation);
    // A JS closure that calls settle on the wrapped settlement object.
    const QJSValue settle
        = engine->evaluate(QStringLiteral("(function (s) { return function () { s.settle(); }; })"))
              .call({engine->newQObject(settlement)});
    // The same function handles fulfilment and rejection, so a failed refresh ends like a
    // successful one.
    then.callWithInstance(answer, {settle, settle});
}

void RefreshOverlayController::finishRefresh(int generation)
{
    // A settlement from an older refresh is ignored.
    if (generation != m_generation)
        return;
    setIsRefreshing(false);
    setStatus(Status::Done);
    // Done shows for 200 ms before the status returns to None.
    settleAfter(dismissMilliseconds, Status::None);
}

void RefreshOverlayController::settleAfter(int milliseconds, Status next)
{
    // Replacing m_timer drops any pending step, so only one timed step is ever due.
    m_timer = m_clock.startTimer(std::chrono::milliseconds(milliseconds), [this, next] { setStatus(next); });
}

} // namespace tavlo

#include "RefreshOverlayController.moc"
