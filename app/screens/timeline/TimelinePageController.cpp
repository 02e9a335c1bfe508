/*
 * Drives a timeline page from its TimelineCubit's state: setTimeline subscribes to stateChanged,
 * and onStateChanged turns each new state into an inline error or notice, a favourite flush,
 * cleared mentions and an on-screen user report. A refresh passes the cubit a callback, so
 * applyRefresh can set the RefreshAnchor before the new items land and name the row to show
 * afterwards. A move to the top is a loop with the page: beginScrollToTop resets the count, and
 * the page calls correctTowardsTop at each stop until it returns false. Favourite toggles started
 * here are remembered so that only this page reports their failure.
 */
#include "screens/timeline/TimelinePageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include <cmath>
#include <utility>

namespace tavlo {

namespace {

// Corrections after the move to the top, for rows that grow above meanwhile.
constexpr int maxTopCorrections = 5;

} // namespace

TimelinePageController::TimelinePageController(QObject* parent)
    : QObject(parent)
{
}

TimelinePageController::~TimelinePageController() = default;

void TimelinePageController::setTimeline(TimelineCubit* timeline)
{
    if (timeline == m_timeline)
        return;
    // Drops every connection from the old cubit, so its later states no longer reach this page.
    if (m_timeline)
        disconnect(m_timeline, nullptr, this, nullptr);
    m_timeline = timeline;
    // A new list model per timeline; the previous one is destroyed here, and none exists without a
    // timeline.
    m_rows = timeline ? std::make_unique<TimelineListModel>(timeline) : nullptr;
    // Taken from the current state, so an error already present is not told again on the next
    // state change.
    m_showsRefreshError = timeline && timeline->state().refreshError;
    m_itemKeys.clear();
    // Seeded with the items already held, so flushFetchedFavorites counts only items that appear
    // later as fetched.
    if (timeline && timeline->state().statusList) {
        for (const StatusListItem& item : *timeline->state().statusList)
            m_itemKeys.insert(item.key());
    }
    if (timeline)
        connect(timeline, &TimelineCubit::stateChanged, this, &TimelinePageController::onStateChanged);
    emit timelineChanged();
    emit unreadMentionsChanged();
}

void TimelinePageController::setActivity(AccountActivityCubit* activity)
{
    if (activity == m_activity)
        return;
    if (m_activity)
        disconnect(m_activity, nullptr, this, nullptr);
    m_activity = activity;
    if (activity)
        connect(activity, &AccountActivityCubit::stateChanged, this,
            &TimelinePageController::unreadMentionsChanged);
    emit activityChanged();
    emit unreadMentionsChanged();
}

void TimelinePageController::setFavorites(FavoriteCubit* favorites)
{
    if (favorites == m_favorites)
        return;
    if (m_favorites)
        disconnect(m_favorites, nullptr, this, nullptr);
    m_favorites = favorites;
    // Toggles tracked against the previous favourites no longer apply.
    m_favoriteToggles.clear();
    if (favorites) {
        connect(favorites, &FavoriteCubit::toggleFavoriteFailed, this,
            [this](const QString& statusId, const Failure& failure) {
                // Every page of the account hears it; the one that toggled tells.
                if (m_favoriteToggles.remove(statusId))
                    tell(noticeFor(
                        failure, FailureSituation::Origin::Action, AppTexts::commonFavoriteFailed()));
            });
    }
    emit favoritesChanged();
}

qint64 TimelinePageController::unreadMentions() const
{
    if (!m_activity || !m_timeline)
        return 0;
    // An account missing from the map yields a default-constructed entry's mentions.
    return m_activity->state().accountNotifications.value(m_timeline->account().uniqueId).mentions;
}

void TimelinePageController::start()
{
    if (!m_timeline)
        return;
    const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList;
    // A never-loaded or empty list loads its first page instead of anchoring or reporting users.
    if (!list || list->isEmpty()) {
        loadMore();
        return;
    }
    if (m_keepRefreshPosition && m_isTabPage)
        m_anchor.anchorAt(firstStatusId());
    reportOnScreenUsers();
}

void TimelinePageController::pullToRefresh()
{
    if (m_sounds)
        m_sounds->playPullToRefresh();
    // The refresh runs detached; on failure it still clears refreshing and emits refreshFinished,
    // so the pull indicator stops.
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
    return showsStatuses();
}

void TimelinePageController::trigger(StatusRowActions::Kind kind, const StatusListItem& item)
{
    const Status& status = item.status();
    switch (kind) {
    case StatusRowActions::Kind::Favorite:
        if (m_favorites) {
            // Recorded before toggling, so a failure reported during the toggle call is still
            // matched to this page.
            m_favoriteToggles.insert(status.id);
            m_favorites->toggle(status);
        }
        return;
    case StatusRowActions::Kind::Delete:
        askToDelete(status);
        return;
    case StatusRowActions::Kind::Reply:
    case StatusRowActions::Kind::Repost:
        emit composeRequested(StatusRowActions::composeRoute(kind), status);
        return;
    }
}

void TimelinePageController::askToDelete(const Status& status)
{
    auto* remove = new AlertButtonItem(AppTexts::commonDelete(), AlertButtonType::Destructive, this);
    // The closure copies the status, so a tap works after the row is gone; both buttons are owned
    // by this controller.
    connect(remove, &AlertButtonItem::triggered, this, [this, status] {
        // Checked again at tap time, since the guarded pointers may have become null while the
        // alert was open.
        if (m_activity && m_timeline)
            detach(m_activity->deleteStatus(status, m_timeline->account()));
    });
    auto* cancel = new AlertButtonItem(AppTexts::commonCancel(), AlertButtonType::Normal, this);
    emit alertShown(AppTexts::commonDeletePost(), AppTexts::commonDeletePostQuestion(),
        {QVariant::fromValue<QObject*>(remove), QVariant::fromValue<QObject*>(cancel)});
}

void TimelinePageController::beginScrollToTop(bool thenRefresh)
{
    m_topCorrections = 0;
    m_refreshAtTop = thenRefresh;
}

bool TimelinePageController::correctTowardsTop(double distanceFromTop)
{
    // A stop 40 points down returns true, up to five times in a row; a stop within 0.5 points, or
    // a sixth stop, ends the loop.
    if (std::abs(distanceFromTop) >= 0.5 && m_topCorrections < maxTopCorrections) {
        ++m_topCorrections;
        return true;
    }
    // The pending flag is cleared here, so one beginScrollToTop(true) requests the refresh
    // indicator only once.
    if (std::exchange(m_refreshAtTop, false))
        emit refreshIndicatorRequested();
    return false;
}

QCoro::Task<> TimelinePageController::refresh()
{
    const QPointer<TimelineCubit> timeline = m_timeline;
    // Without a timeline, or with a refresh already running, nothing is fetched, yet
    // refreshFinished still fires.
    if (!timeline || m_refreshing) {
        emit refreshFinished();
        co_return;
    }
    const QPointer<TimelinePageController> self(this);
    setRefreshing(true);
    TimelineCubit::FetchOptions options;
    options.detectGapOnRefresh = true;
    options.isRefresh = true;
    // The cubit hands over the step that installs the new items; if this controller is gone, the
    // items are applied without anchoring.
    options.onRefresh = [self](std::function<void()> apply, bool hasNewItems) {
        if (self)
            self->applyRefresh(apply, hasNewItems);
        else
            apply();
    };
    co_await timeline->fetchTimeline(std::move(options));
    // The controller may have been destroyed during the await, so no member is touched then.
    if (!self)
        co_return;
    setRefreshing(false);
    emit refreshFinished();
}

void TimelinePageController::applyRefresh(const std::function<void()>& apply, bool hasNewItems)
{
    // prepare runs before apply, so the anchor records the first status and offset of the old
    // list; rowIn then finds that status in the new list.
    const bool keep = m_anchor.prepare(m_keepRefreshPosition, m_offsetBelowTop, firstStatusId(), hasNewItems);
    apply();
    if (keep && m_timeline && m_timeline->state().statusList)
        emit positionAtRow(m_anchor.rowIn(*m_timeline->state().statusList));
    clearUnreadMentions();
    if (hasNewItems && m_sounds)
        m_sounds->playNewContent();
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
    const TimelineState& state = m_timeline->state();
    // wasShown tells whether a refresh error was already present, so its toast or alert appears
    // once when it arises, not on every later state change.
    const bool wasShown = std::exchange(m_showsRefreshError, state.refreshError.has_value());
    QString inlineText;
    if (state.refreshError) {
        const FailureNotice notice = noticeFor(
            *state.refreshError, FailureSituation::Origin::Refresh, AppTexts::commonRefreshFailed());
        if (notice.form == FailureNotice::Form::Inline)
            inlineText = notice.text;
        else if (!wasShown)
            tell(notice);
    }
    // A paging error shows inline only when a refresh error has not already taken the inline text.
    if (state.loadMoreError && inlineText.isEmpty()) {
        const FailureNotice notice = noticeFor(*state.loadMoreError, FailureSituation::Origin::Paging, {});
        if (notice.form == FailureNotice::Form::Inline)
            inlineText = notice.text;
    }
    setInlineError(inlineText);
    flushFetchedFavorites();
    if (showsStatuses())
        clearUnreadMentions();
    reportOnScreenUsers();
}

void TimelinePageController::reportOnScreenUsers()
{
    if (!m_isTabPage || !m_activity || !m_timeline || !m_timeline->state().statusList)
        return;
    QList<Status> statuses;
    for (const StatusListItem& item : *m_timeline->state().statusList) {
        if (!item.isGap())
            statuses.append(item.status());
    }
    m_activity->onScreenUserProfiles().update(statuses);
}

void TimelinePageController::flushFetchedFavorites()
{
    QSet<QString> keys;
    QList<Status> fetched;
    // Keys are rebuilt from the whole current list on every state; gap items are tracked but never
    // count as fetched.
    if (const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList) {
        keys.reserve(list->size());
        for (const StatusListItem& item : *list) {
            keys.insert(item.key());
            if (!item.isGap() && !m_itemKeys.contains(item.key()))
                fetched.append(item.status());
        }
    }
    m_itemKeys = std::move(keys);
    // Only what came again carries the service's flag: a settled toggle of a
    // status the list merely kept must keep showing.
    if (m_favorites && !fetched.isEmpty())
        m_favorites->flushFavoriteStatuses(fetched);
}

FailureNotice TimelinePageController::noticeFor(
    const Failure& failure, FailureSituation::Origin origin, const QString& title) const
{
    return FailureNotice::decide(
        failure, {.origin = origin, .showsContent = showsStatuses(), .onScreen = m_shown, .title = title});
}

void TimelinePageController::tell(const FailureNotice& notice)
{
    // Silent and inline notices stop here; inline text reaches the page through inlineError.
    if (notice.form == FailureNotice::Form::Toast || notice.form == FailureNotice::Form::Alert)
        emit noticeShown(notice);
}

void TimelinePageController::setInlineError(const QString& text)
{
    if (text == m_inlineError)
        return;
    m_inlineError = text;
    emit inlineErrorChanged();
}

bool TimelinePageController::showsStatuses() const
{
    return m_timeline && m_timeline->state().statusList && !m_timeline->state().statusList->isEmpty();
}

void TimelinePageController::clearUnreadMentions()
{
    if (!m_isMentionsTab || !m_activity || !m_timeline)
        return;
    const QString& accountId = m_timeline->account().uniqueId;
    const auto counters = m_activity->state().accountNotifications.constFind(accountId);
    // Resets the counter only when it is above zero, so an already-cleared account gets no
    // redundant update.
    if (counters != m_activity->state().accountNotifications.cend() && counters->mentions > 0)
        m_activity->updateNotification(accountId, 0);
}

std::optional<QString> TimelinePageController::firstStatusId() const
{
    const std::optional<QList<StatusListItem>>& list = m_timeline->state().statusList;
    // A first item whose status has an empty id gives no anchor.
    if (!list || list->isEmpty() || list->first().status().id.isEmpty())
        return std::nullopt;
    return list->first().status().id;
}

} // namespace tavlo
