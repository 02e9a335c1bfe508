/*
 * Drives one timeline: refresh fetches newer statuses, load more fetches older ones, fillGap
 * fetches the statuses missing between two rows, and deletions reported on the event stream are
 * removed. Each load emits a busy state, awaits a request built by TimelineRequests from m_source
 * and m_position, and merges the answer with TimelineMerge into the list as it stands at that
 * moment. m_generation, raised by startOver, works with the cubit guard so that answers arriving
 * after a clear, a new search, a page jump or the cubit's end are dropped. When a timeline id is
 * set, HydratedCubit stores the list up to its first gap as JSON and restores it on creation.
 */
#include "logic/timeline/TimelineCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/FailureLogging.h"
#include "data/events/EventStreamService.h"
#include "data/events/StatusActivityEvent.h"
#include "logic/base/CubitGuard.h"
#include "logic/timeline/TimelineMerge.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace tavlo {

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Whether both lists hold the very same items (copies of one item are one).
bool sameItems(
    const std::optional<QList<StatusListItem>>& first, const std::optional<QList<StatusListItem>>& second)
{
    // Two absent lists count as the same; one absent and one present do not.
    if (!first || !second)
        return first.has_value() == second.has_value();
    // Lists of different length differ; otherwise items are compared by shared identity, not by
    // content, so a rebuilt item of the same status counts as changed.
    return std::equal(first->cbegin(), first->cend(), second->cbegin(), second->cend(),
        [](const StatusListItem& a, const StatusListItem& b) { return a.isSameItem(b); });
}

// Paging ends on answers that will not change by asking again.
bool endsPaging(const Failure& failure)
{
    // A failure with no HTTP status, or with any other status such as 500, leaves paging open for
    // a retry.
    const std::optional<int> status = failure.httpStatus;
    return status == 400 || status == 401 || status == 403 || status == 404;
}

} // namespace

TimelineCubit::TimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
    EventStreamService& events, std::shared_ptr<CubitStorage> storage, TimelineSource source,
    std::optional<QList<StatusListItem>> initialStatusList, QString timelineId, QObject* parent)
    : HydratedCubit<TimelineState>(
        [&] {
            TimelineState initial;
            initial.statusList = std::move(initialStatusList);
            return initial;
        }(),
        std::move(storage), parent)
    , m_account(std::move(account))
    , m_repository(std::move(repository))
    , m_source(std::move(source))
    , m_timelineId(std::move(timelineId))
    , m_position(TimelinePosition::startOf(m_source))
{
    m_events = events.listen<StatusActivityEvent>([this](const StatusActivityEvent& event) {
        if (event.activity == StatusActivity::Deleted)
            removeDeletedStatus(event.status.id);
    });
    // This is called after every member is set, because storageToken and fromJson read m_account,
    // m_source and m_timelineId.
    hydrate();
}

TimelineCubit::~TimelineCubit() = default;

QCoro::Task<std::optional<QList<StatusListItem>>> TimelineCubit::fetchTimeline(FetchOptions options)
{
    const TimelineState& current = state();
    if (isClosed())
        co_return std::nullopt;
    // A refresh needs a list to be newer than, and a second refresh does not start while one runs.
    if (options.isRefresh && (current.isRefreshing || !current.statusList))
        co_return std::nullopt;
    // Load more does not start while one runs, after paging has ended, or when the source cannot
    // page.
    if (!options.isRefresh && (current.isLoadingMore || !current.hasMoreItems || !m_source.canLoadMore()))
        co_return std::nullopt;

    TimelineState busy = current.copyWithoutErrors();
    if (options.isRefresh)
        busy.isRefreshing = true;
    else
        busy.isLoadingMore = true;
    // Read oldest first, a list is only whole from its anchor on: a list shown
    // before there is one goes.
    if (!options.isRefresh && m_source.paging == TimelineSource::Paging::AnchoredPagesOldestFirst
        && !m_position.anchorId && busy.statusList && !busy.statusList->isEmpty()) {
        busy.statusList = QList<StatusListItem>();
        busy.hasMoreItems = true;
    }
    emitState(std::move(busy));

    const CubitGuard alive = guard();
    // Captured so that a startOver during the await marks this answer as stale.
    const quint64 generation = m_generation;
    // The request must not outlive the client it runs on, even if the holder goes.
    const std::shared_ptr<ApiRepository> repository = m_repository;
    ApiClient& api = repository->apiClient();
    // Read after the busy state is emitted, so the anchored case above requests as if from an
    // empty list.
    const QList<StatusListItem> shown = state().statusList.value_or(QList<StatusListItem>());
    const auto request = [&, position = m_position]() -> QCoro::Task<TimelinePage> {
        if (options.isRefresh) {
            QCoro::Task<QList<Status>> newer = TimelineRequests::newer(api, m_source, shown, options.count);
            TimelinePage page {{}, position};
            page.statuses = co_await std::move(newer);
            co_return page;
        }
        // Older pages are asked for below the last shown status; an empty list asks without one.
        const std::optional<QString> lastId
            = shown.isEmpty() ? std::nullopt : std::optional(shown.constLast().status().id);
        std::function<bool()> isWanted = [this, alive, generation] { return isCurrent(alive, generation); };
        QCoro::Task<TimelinePage> older
            = TimelineRequests::older(api, m_source, m_position, lastId, options.count, std::move(isWanted));
        co_return co_await std::move(older);
    };
    Outcome<TimelinePage> fetched = co_await checkpointAsync(request);
    // A stale answer is dropped without touching the state; when the generation moved, startOver
    // has already reset the busy flags.
    if (!isCurrent(alive, generation))
        co_return std::nullopt;

    if (!fetched) {
        logUnlessHttp(QStringLiteral("Loading the timeline failed"), fetched.failure());
        stopLoading(options.isRefresh, fetched.failure());
        co_return std::nullopt;
    }

    TimelinePage& page = fetched.value();
    const QList<Status>& statuses = page.statuses;
    const QList<StatusListItem> newItems = TimelineMerge::itemsOf(statuses);
    const QList<StatusListItem> existing = state().statusList.value_or(QList<StatusListItem>());
    const QSet<qint64> existingIds = TimelineMerge::rawIdsOf(existing);
    const bool hasNewItems = std::any_of(newItems.cbegin(), newItems.cend(),
        [&](const StatusListItem& item) { return !existingIds.contains(item.status().rawId); });

    if (options.isRefresh) {
        // Example: with count 20, a page of 20 statuses means more newer statuses may lie beyond
        // it, so a gap may be needed below them.
        const bool pageWasFull = statuses.size() >= options.count;
        const Status oldest = statuses.isEmpty() ? Status() : statuses.constLast();
        // This flag is shared between the copies of apply so that the page is committed at most
        // once.
        auto applied = std::make_shared<bool>(false);
        std::function<void()> apply = [this, alive, generation, applied, newItems, pageWasFull, oldest,
                                          detect = options.detectGapOnRefresh] {
            // A deferred apply that runs after a clear or after the cubit's end does nothing.
            if (*applied || !isCurrent(alive, generation))
                return;
            *applied = true;
            commitRefresh(newItems, pageWasFull, oldest, detect);
        };
        // onRefresh lets the caller decide when to show the page and tells it whether the page
        // holds anything new; without it the page is committed at once.
        if (options.onRefresh)
            options.onRefresh(std::move(apply), hasNewItems);
        else
            apply();
        co_return newItems;
    }

    // The position advances only on a successful page.
    m_position = std::move(page.next);
    TimelineState loaded = state().copyWithoutErrors();
    loaded.statusList = TimelineMerge::olderPage(existing, newItems);
    loaded.isLoadingMore = false;
    // A page with nothing new ends paging, except for anchored oldest-first sources, which keep
    // going.
    loaded.hasMoreItems = hasNewItems || m_source.paging == TimelineSource::Paging::AnchoredPagesOldestFirst;
    // The first page loaded stamps the list; later older pages keep that stamp.
    if (existing.isEmpty())
        loaded.timestamp = now();
    emitState(std::move(loaded));
    co_return newItems;
}

void TimelineCubit::stopLoading(bool isRefresh, const Failure& failure)
{
    TimelineState failed = state().copyWithoutErrors();
    if (isRefresh) {
        failed.isRefreshing = false;
        failed.refreshError = failure;
    } else {
        failed.isLoadingMore = false;
        // Example: a 404 sets hasMoreItems false; a 500 leaves it true so the user can retry.
        failed.hasMoreItems = !endsPaging(failure);
        failed.loadMoreError = failure;
    }
    emitState(std::move(failed));
}

bool TimelineCubit::isCurrent(const CubitGuard& alive, quint64 generation) const
{
    // The answer is stale when the cubit is gone or when startOver has run since generation was
    // read.
    return alive && generation == m_generation;
}

// Merges with the list as it is when the page commits, so that a load of
// more that finished in between is kept.
void TimelineCubit::commitRefresh(
    QList<StatusListItem> newItems, bool pageWasFull, const Status& oldest, bool detectGapOnRefresh)
{
    TimelineState next = state().copyWithoutErrors();
    // With a full page, either the oldest new status is passed on for gap detection or, with
    // detection off, the last argument tells newerPage that the page was full.
    next.statusList = TimelineMerge::newerPage(next.statusList.value_or(QList<StatusListItem>()),
        std::move(newItems), pageWasFull && detectGapOnRefresh ? std::optional(oldest) : std::nullopt,
        pageWasFull && !detectGapOnRefresh);
    next.isRefreshing = false;
    // Every committed refresh restamps the list, even when it brought no new items.
    next.timestamp = now();
    emitState(std::move(next));
}

QCoro::Task<> TimelineCubit::loadGap(QString gapKey)
{
    // A gap that is already loading is not requested twice.
    if (isClosed() || !m_source.canFillGaps() || state().loadingGapIds.contains(gapKey)
        || !state().statusList)
        co_return;
    const QList<StatusListItem>& list = *state().statusList;
    const auto gap = std::find_if(
        list.cbegin(), list.cend(), [&](const StatusListItem& item) { return item.key() == gapKey; });
    if (gap == list.cend() || !gap->isGap())
        co_return;
    const qsizetype index = gap - list.cbegin();
    // Example: rows A (id 90), gap, B (id 50) give maxId 90 and sinceId 50, so the request asks
    // for what lies between them.
    const QString maxId = index > 0 ? list.at(index - 1).status().id : QString();
    const QString sinceId = index + 1 < list.size() ? list.at(index + 1).status().id : QString();

    TimelineState loading = state().copyWithoutErrors();
    loading.loadingGapIds.insert(gapKey);
    loading.gapErrors.remove(gapKey);
    // The gap's old error is cleared before the bounds are checked.
    emitState(loading);
    // A gap at the top or bottom has no bound on one side; its flag is cleared again and the gap
    // stays.
    if (maxId.isEmpty() || sinceId.isEmpty()) {
        TimelineState idle = state().copyWithoutErrors();
        idle.loadingGapIds.remove(gapKey);
        emitState(std::move(idle));
        co_return;
    }

    const CubitGuard alive = guard();
    const quint64 generation = m_generation;
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<QList<Status>> request
        = TimelineRequests::between(repository->apiClient(), m_source, sinceId, maxId);
    const Outcome<QList<Status>> fetched = co_await checkpointAsync(std::move(request));
    if (!isCurrent(alive, generation))
        co_return;

    if (!fetched) {
        logUnlessHttp(QStringLiteral("Loading the timeline failed"), fetched.failure());
        stopLoadingGap(gapKey, fetched.failure());
        co_return;
    }
    const QList<Status>& statuses = fetched.value();
    TimelineState next = state().copyWithoutErrors();
    next.loadingGapIds.remove(gapKey);
    next.gapErrors.remove(gapKey);
    const QList<StatusListItem> items = next.statusList.value_or(QList<StatusListItem>());
    // The gap is found again by key, since the list may have changed during the request; if it is
    // gone, only the flags are cleared.
    const auto place = std::find_if(
        items.cbegin(), items.cend(), [&](const StatusListItem& item) { return item.key() == gapKey; });
    if (place != items.cend()) {
        // A full page may not reach sinceId, so its last status is passed on for a gap to remain
        // below it.
        next.statusList
            = TimelineMerge::gapPage(items, place - items.cbegin(), TimelineMerge::itemsOf(statuses),
                statuses.size() >= TimelineRequests::kFullPage ? std::optional(statuses.constLast())
                                                               : std::nullopt);
    }
    emitState(std::move(next));
}

void TimelineCubit::clearTimeline()
{
    if (!isBusy())
        startOver(TimelinePosition::startOf(m_source));
}

void TimelineCubit::updateSearch(const QString& query)
{
    // An empty query, a source that cannot search, or the same query changes nothing.
    if (query.isEmpty() || !m_source.canSearch() || query == m_source.query)
        return;
    m_source.query = query;
    startOver(TimelinePosition::startOf(m_source));
}

void TimelineCubit::goToPage(int page)
{
    if (isBusy())
        return;
    m_source.startPage = page;
    // Keeps the anchor, so that the page numbers stay those the user saw.
    TimelinePosition position = m_position;
    position.page = page;
    startOver(std::move(position));
    // Unlike clearTimeline and updateSearch, the page jump loads its page at once; a failure
    // escaping the task is recorded as a load-more failure.
    detach(fetchTimeline({}), this, [this](const Failure& failure) { stopLoading(false, failure); });
}

void TimelineCubit::startOver(TimelinePosition position)
{
    // Raising the generation makes every request started before this point stale.
    ++m_generation;
    m_position = std::move(position);
    TimelineState next = state().copyWithoutErrors();
    // The list is emptied rather than made absent, so a refresh is allowed afterwards.
    next.statusList = QList<StatusListItem>();
    next.isRefreshing = false;
    next.isLoadingMore = false;
    next.hasMoreItems = true;
    next.loadingGapIds.clear();
    next.gapErrors.clear();
    emitState(std::move(next));
}

void TimelineCubit::close()
{
    m_events.cancel();
    HydratedCubit<TimelineState>::close();
}

void TimelineCubit::load(bool isRefresh, bool detectGapOnRefresh)
{
    // Errors that escape fetchTimeline reset the flag and are recorded through stopLoading, like a
    // failed request.
    detach(fetchTimeline({kPageSize, detectGapOnRefresh, isRefresh, {}}), this,
        [this, isRefresh](const Failure& failure) { stopLoading(isRefresh, failure); });
}

void TimelineCubit::fillGap(const QString& gapKey)
{
    detach(
        loadGap(gapKey), this, [this, gapKey](const Failure& failure) { stopLoadingGap(gapKey, failure); });
}

void TimelineCubit::stopLoadingGap(const QString& gapKey, const Failure& failure)
{
    TimelineState next = state().copyWithoutErrors();
    next.loadingGapIds.remove(gapKey);
    next.gapErrors.insert(gapKey, failure);
    emitState(std::move(next));
}

QVariant TimelineCubit::totalStatusesValue() const
{
    return m_position.totalStatuses ? QVariant(*m_position.totalStatuses) : QVariant();
}

void TimelineCubit::removeDeletedStatus(const QString& statusId)
{
    if (isClosed() || !state().statusList)
        return;
    TimelineState next = state().copyWithoutErrors();
    // Any row whose status has this id is removed, gap rows included; a state is emitted even when
    // nothing matched.
    next.statusList->removeIf([&](const StatusListItem& item) { return item.status().id == statusId; });
    emitState(std::move(next));
}

QString TimelineCubit::storagePrefix() const
{
    return m_account.uniqueId;
}

QString TimelineCubit::storageKey(const QString& uniqueId, const QString& timelineId, const QString& userId)
{
    // Example: uniqueId "a", timelineId "home" and userId "7" give "ahome", then the separator,
    // then "7".
    return uniqueId + timelineId + CubitStorage::kKeySeparator + userId;
}

QString TimelineCubit::storageToken() const
{
    return storageKey(m_account.uniqueId, m_timelineId, m_source.userId);
}

HydratedCubit<TimelineState>::Encoder TimelineCubit::encoder() const
{
    // With no timeline id nothing is written, and fromJson restores nothing either.
    if (m_timelineId.isEmpty())
        return [](const TimelineState&) { return std::optional<QJsonValue>(); };
    return &storedJson;
}

bool TimelineCubit::storedPartChanged(const TimelineState& previous, const TimelineState& next) const
{
    // Flags such as isRefreshing are not stored, so changing only them does not count as a change.
    return previous.hasMoreItems != next.hasMoreItems || previous.timestamp != next.timestamp
        || !sameItems(previous.statusList, next.statusList);
}

std::optional<QJsonValue> TimelineCubit::storedJson(const TimelineState& state)
{
    if (!state.statusList)
        return std::nullopt;
    QByteArray timeline("[");
    qsizetype stored = 0;
    for (const StatusListItem& item : *state.statusList) {
        // Storing stops at the first gap or at kMaxStoredItems, so a restored list has no gaps.
        // Example: S1, S2, gap, S3 stores [S1,S2].
        if (item.isGap() || stored == kMaxStoredItems)
            break;
        if (stored++ > 0)
            timeline.append(',');
        item.status().toJson().writeTo(timeline);
    }
    timeline.append(']');
    return QJsonObject {
        {QStringLiteral("timeline"), QString::fromUtf8(timeline)},
        {QStringLiteral("hasMoreItems"), state.hasMoreItems},
        {QStringLiteral("timestamp"), state.timestamp ? QJsonValue(*state.timestamp) : QJsonValue()},
    };
}

std::optional<TimelineState> TimelineCubit::fromJson(const QJsonValue& json) const
{
    if (m_timelineId.isEmpty() || !json.isObject())
        return std::nullopt;
    const QJsonObject stored = json.toObject();
    const QJsonValue timeline = stored.value(QStringLiteral("timeline"));
    if (!timeline.isString())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(timeline.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;

    TimelineState restored;
    QList<StatusListItem> items;
    for (const QJsonValue element : document.array()) {
        // One malformed element rejects the whole stored timeline.
        if (!element.isObject())
            return std::nullopt;
        items.append(StatusListItem(Status::fromJson(element.toObject())));
    }
    restored.statusList = std::move(items);
    const QJsonValue timestamp = stored.value(QStringLiteral("timestamp"));
    // Only a whole number is taken as the timestamp; 1.5 or a missing value leaves it absent.
    if (timestamp.isDouble() && std::trunc(timestamp.toDouble()) == timestamp.toDouble())
        restored.timestamp = timestamp.toInteger();
    const QJsonValue hasMoreItems = stored.value(QStringLiteral("hasMoreItems"));
    restored.hasMoreItems = hasMoreItems.isBool() ? hasMoreItems.toBool() : true;
    return restored;
}

} // namespace tavlo
