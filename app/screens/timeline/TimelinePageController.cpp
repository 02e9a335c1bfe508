#include "screens/timeline/TimelinePageController.h"

#include "core/errors/Detach.h"
#include "logic/activity/AccountActivityCubit.h"

#include <utility>

namespace tavlo {

TimelinePageController::TimelinePageController(QObject* parent)
    : QObject(parent)
{
}

TimelinePageController::~TimelinePageController() = default;

void TimelinePageController::setTimeline(TimelineCubit* timeline)
{
    if (timeline == m_timeline)
        return;
    if (m_timeline)
        disconnect(m_timeline, nullptr, this, nullptr);
    m_timeline = timeline;
    m_rows = timeline ? std::make_unique<TimelineListModel>(timeline) : nullptr;
    m_showsRefreshError = timeline && timeline->state().refreshError;
    if (timeline)
        connect(timeline, &TimelineCubit::stateChanged, this, &TimelinePageController::onStateChanged);
    emit timelineChanged();
}

void TimelinePageController::setActivity(AccountActivityCubit* activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    emit activityChanged();
}

void TimelinePageController::start()
{
    if (!m_timeline)
        return;
    const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList;
    if (!list || list->isEmpty()) {
        loadMore();
        return;
    }
    if (m_keepRefreshPosition && m_isTabPage)
        m_anchor.anchorAt(firstStatusId());
}

void TimelinePageController::pullToRefresh()
{
    detach(refresh(), this, [this](const Failure&) {
        setRefreshing(false);
        emit refreshFinished();
    });
}

void TimelinePageController::loadMore()
{
    if (m_timeline)
        m_timeline->load(false);
}

void TimelinePageController::loadGap(const QString& gapKey)
{
    if (m_timeline)
        m_timeline->fillGap(gapKey);
}

bool TimelinePageController::canRefreshProgrammatically() const
{
    return m_timeline && m_timeline->state().statusList && !m_timeline->state().statusList->isEmpty();
}

void TimelinePageController::deleteStatus(QObject* activity, const Status& status)
{
    auto* activityCubit = qobject_cast<AccountActivityCubit*>(activity);
    if (activityCubit && m_timeline)
        detach(activityCubit->deleteStatus(status, m_timeline->account()));
}

QCoro::Task<> TimelinePageController::refresh()
{
    const QPointer<TimelineCubit> timeline = m_timeline;
    if (!timeline || m_refreshing) {
        emit refreshFinished();
        co_return;
    }
    const QPointer<TimelinePageController> self(this);
    setRefreshing(true);
    TimelineCubit::FetchOptions options;
    options.detectGapOnRefresh = true;
    options.isRefresh = true;
    options.onRefresh = [self](std::function<void()> apply, bool hasNewItems) {
        if (self)
            self->applyRefresh(apply, hasNewItems);
        else
            apply();
    };
    co_await timeline->fetchTimeline(std::move(options));
    if (!self)
        co_return;
    setRefreshing(false);
    emit refreshFinished();
}

void TimelinePageController::applyRefresh(const std::function<void()>& apply, bool hasNewItems)
{
    const bool keep = m_anchor.prepare(m_keepRefreshPosition, m_offsetBelowTop, firstStatusId(), hasNewItems);
    apply();
    if (keep && m_timeline && m_timeline->state().statusList)
        emit positionAtRow(m_anchor.rowIn(*m_timeline->state().statusList));
    clearUnreadMentions();
    emit refreshed(hasNewItems);
}

void TimelinePageController::setRefreshing(bool refreshing)
{
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void TimelinePageController::onStateChanged()
{
    const std::optional<Failure>& failure = m_timeline->state().refreshError;
    const bool wasShown = std::exchange(m_showsRefreshError, failure.has_value());
    if (failure && !wasShown)
        emit refreshFailed(failure->message);
    const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList;
    if (list && !list->isEmpty())
        clearUnreadMentions();
}

void TimelinePageController::clearUnreadMentions()
{
    if (!m_isMentionsTab || !m_activity || !m_timeline)
        return;
    const QString& accountId = m_timeline->account().uniqueId;
    const auto counters = m_activity->state().accountNotifications.constFind(accountId);
    if (counters != m_activity->state().accountNotifications.cend() && counters->mentions > 0)
        m_activity->updateNotification(accountId, 0);
}

std::optional<QString> TimelinePageController::firstStatusId() const
{
    const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList;
    if (!list || list->isEmpty() || list->first().status().id.isEmpty())
        return std::nullopt;
    return list->first().status().id;
}

} // namespace tavlo
