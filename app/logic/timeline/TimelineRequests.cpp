/*
 * Turns a timeline source and a paging position into API requests. newer asks for statuses after
 * the newest one shown. older picks a strategy by the source's paging kind and returns the
 * statuses together with the position the next load should use. between asks for a full page
 * bounded on both sides. The position goes in by value and comes back advanced, so a caller that
 * drops an answer keeps its old position. Paths that make several requests take isWanted and stop
 * with an empty result once it returns false.
 */
#include "logic/timeline/TimelineRequests.h"

#include "core/errors/AppError.h"
#include "data/models/UserProfile.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

using Operation = TimelineSource::Operation;
using Paging = TimelineSource::Paging;

// A status still in review carries this mark and may come back under a new id.
const QString kInReview = QStringLiteral("【审核中】");

// Maps the operation to its endpoint, with sinceId and maxId bounding the ids on either side.
// Favorites and Context break out to Q_UNREACHABLE, so callers must not pass them here.
QCoro::Task<QList<Status>> byStatusId(ApiClient& api, const TimelineSource& source, int count,
    std::optional<QString> sinceId, std::optional<QString> maxId)
{
    const std::optional<QString> userId = source.userId;
    switch (source.operation) {
    case Operation::HomeTimeline:
        return api.getHomeTimeline(count, userId, std::move(sinceId), std::move(maxId));
    case Operation::Mentions:
        return api.getMentions(count, userId, std::move(sinceId), std::move(maxId));
    case Operation::PhotoTimeline:
        return api.getPhotoTimeline(count, userId, std::move(sinceId), std::move(maxId));
    case Operation::UserTimeline:
        // A query turns the user and public timelines into searches over the same id range.
        if (source.query)
            return api.searchUserTimeline(*source.query, userId, count, std::move(sinceId), std::move(maxId));
        return api.getUserTimeline(
            count, userId, QStringLiteral("html"), std::nullopt, std::move(sinceId), std::move(maxId));
    case Operation::PublicTimeline:
        if (source.query)
            return api.searchPublicTimeline(*source.query, count, std::move(sinceId), std::move(maxId));
        return api.getPublicTimeline(count, std::move(sinceId), std::move(maxId));
    case Operation::Favorites:
    case Operation::Context:
        break;
    }
    Q_UNREACHABLE();
}

// Where a refresh starts: the newest status shown, or for a user's statuses
// the newest one out of review.
std::optional<QString> refreshSinceId(const TimelineSource& source, const QList<StatusListItem>& shown)
{
    if (shown.isEmpty())
        return std::nullopt;
    // Statuses in review are skipped from the top because they may come back under a new id. With
    // shown [A in review, B, C], the refresh starts after B, so A's replacement can arrive. If
    // every shown status is in review, the first one is used.
    if (source.operation == Operation::UserTimeline) {
        for (const StatusListItem& item : shown) {
            // A status without text counts as out of review.
            if (!item.status().text.value_or(QString()).endsWith(kInReview))
                return item.status().id;
        }
    }
    return shown.constFirst().status().id;
}

QList<Status> reversed(QList<Status> statuses)
{
    std::reverse(statuses.begin(), statuses.end());
    return statuses;
}

QCoro::Task<QList<Status>> newestOf(ApiClient& api, QString userId)
{
    // Asks for a single status of the user; its first status becomes the anchor.
    return api.getUserTimeline(1, std::move(userId), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

QCoro::Task<TimelinePage> favoritesPage(
    ApiClient& api, TimelineSource source, TimelinePosition position, int count)
{
    // Favorites count pages up from position.page, and the next page goes back to the caller.
    QCoro::Task<QList<Status>> request = api.getFavoritesTimeline(source.userId, count, position.page);
    QList<Status> statuses = co_await std::move(request);
    ++position.page;
    co_return TimelinePage {std::move(statuses), std::move(position)};
}

QCoro::Task<TimelinePage> anchoredPage(ApiClient& api, TimelineSource source, TimelinePosition position,
    int count, std::function<bool()> isWanted)
{
    // The first load takes the newest status as the anchor, and every later page of this visit is
    // bounded by it as maxId.
    if (!position.anchorId) {
        QCoro::Task<QList<Status>> anchorRequest = newestOf(api, source.userId);
        const QList<Status> newest = co_await std::move(anchorRequest);
        // With no anchor, or when the load is no longer wanted, an empty page comes back with the
        // position unchanged, so the next load tries to anchor again.
        if (!isWanted() || newest.isEmpty() || newest.constFirst().id.isNull())
            co_return TimelinePage {{}, std::move(position)};
        position.anchorId = newest.constFirst().id;
        // A total given by the source is kept; otherwise the count comes from the user in the
        // anchor status.
        if (!position.totalStatuses)
            position.totalStatuses = newest.constFirst().user.statusesCount;
    }
    QCoro::Task<QList<Status>> request = api.getUserTimeline(
        count, source.userId, QStringLiteral("html"), position.page, std::nullopt, position.anchorId);
    QList<Status> statuses = co_await std::move(request);
    ++position.page;
    co_return TimelinePage {std::move(statuses), std::move(position)};
}

// Takes the anchor and the total when there is none yet; false when the user
// has no status to anchor at or the load is no longer wanted.
QCoro::Task<bool> anchorOldestFirst(
    ApiClient& api, QString userId, TimelinePosition& position, std::function<bool()> isWanted)
{
    QCoro::Task<QList<Status>> anchorRequest = newestOf(api, userId);
    const QList<Status> newest = co_await std::move(anchorRequest);
    if (!isWanted() || newest.isEmpty() || newest.constFirst().id.isNull())
        co_return false;
    position.anchorId = newest.constFirst().id;
    // When a total is already set, position.page is kept as given and no starting page is worked
    // out.
    if (position.totalStatuses)
        co_return true;
    std::optional<qint64> total = newest.constFirst().user.statusesCount;
    if (!total) {
        QCoro::Task<UserProfile> profileRequest = api.getUserProfile(userId);
        const UserProfile profile = co_await std::move(profileRequest);
        if (!isWanted())
            co_return false;
        // If no count is found anywhere, the total becomes 0.
        total = profile.statusesCount.value_or(0);
    }
    position.totalStatuses = *total;
    // The last page holds the oldest statuses, so paging starts there. A total of 2.5 full pages
    // rounds up to page 3.
    position.page = int(std::ceil(double(*total) / TimelineRequests::kFullPage));
    co_return true;
}

QCoro::Task<TimelinePage> oldestFirstPage(ApiClient& api, TimelineSource source, TimelinePosition position,
    std::optional<QString> lastId, int count, std::function<bool()> isWanted)
{
    if (!position.anchorId) {
        QCoro::Task<bool> anchoring = anchorOldestFirst(api, source.userId, position, isWanted);
        if (!co_await std::move(anchoring))
            co_return TimelinePage {{}, std::move(position)};
    }

    // Pages count down toward page 1, each one reversed so the list grows from the oldest. After
    // page 1 the page becomes 0, and the next load takes the branch below.
    if (position.page >= 1) {
        QCoro::Task<QList<Status>> request = api.getUserTimeline(
            count, source.userId, QStringLiteral("html"), position.page, std::nullopt, position.anchorId);
        QList<Status> statuses = co_await std::move(request);
        --position.page;
        co_return TimelinePage {reversed(std::move(statuses)), std::move(position)};
    }

    // Past the first page: the statuses posted after the anchor.
    QCoro::Task<UserProfile> profileRequest = api.getUserProfile(source.userId);
    const UserProfile profile = co_await std::move(profileRequest);
    if (!isWanted())
        co_return TimelinePage {{}, std::move(position)};
    // The statuses posted since the anchor: the current count minus the count at anchoring.
    const qint64 newer = profile.statusesCount.value_or(0) - position.totalStatuses.value_or(0);
    // With no newer statuses counted, page 1 after lastId is asked for anyway.
    if (newer <= 0)
        position.laterPage = 1;
    // The first time past the anchor, or after laterPage has run down to 0, the page is worked out
    // from the count. For example, 45 newer statuses with count 20 give laterPage 3, which then
    // counts down to 1.
    if (!position.laterPage || *position.laterPage <= 0)
        position.laterPage = int(std::ceil(double(newer) / count));
    if (*position.laterPage < 1)
        co_return TimelinePage {{}, std::move(position)};
    QCoro::Task<QList<Status>> request = api.getUserTimeline(
        count, source.userId, QStringLiteral("html"), *position.laterPage, std::move(lastId), std::nullopt);
    QList<Status> statuses = co_await std::move(request);
    --*position.laterPage;
    co_return TimelinePage {reversed(std::move(statuses)), std::move(position)};
}

// Both conversations; one is enough, and only when every request failed is
// there nothing to show. A refusal (403) of the first yields to the reason
// the second failed.
QCoro::Task<QList<Status>> conversation(ApiClient& api, TimelineSource source, std::function<bool()> isWanted)
{
    // The status itself comes first, then the one it replies to, when that is known.
    QStringList ids {source.statusId};
    if (!source.inReplyToStatusId.isEmpty())
        ids.append(source.inReplyToStatusId);

    QList<Status> statuses;
    QList<Failure> failures;
    for (const QString& id : std::as_const(ids)) {
        try {
            QCoro::Task<QList<Status>> request = api.getContextTimeline(id);
            statuses.append(co_await std::move(request));
        } catch (...) {
            failures.append(Failure::of(std::current_exception()));
        }
        // Checked after each request, whether it failed or not.
        if (!isWanted())
            co_return QList<Status>();
    }
    // If at least one request returned, the failures of the others are dropped.
    if (failures.size() == ids.size()) {
        if (failures.size() == 2 && failures.at(0).httpStatus == 403 && failures.at(1).httpStatus != 403)
            throw AppError(failures.at(1));
        throw AppError(failures.at(0));
    }

    // The two conversations overlap. The first copy of each rawId is kept, then all are sorted
    // newest first by rawId.
    QSet<qint64> seen;
    QList<Status> unique;
    for (Status& status : statuses) {
        if (!seen.contains(status.rawId)) {
            seen.insert(status.rawId);
            unique.append(std::move(status));
        }
    }
    std::stable_sort(
        unique.begin(), unique.end(), [](const Status& a, const Status& b) { return a.rawId > b.rawId; });
    co_return unique;
}

QCoro::Task<TimelinePage> wholeConversation(
    ApiClient& api, TimelineSource source, TimelinePosition position, std::function<bool()> isWanted)
{
    // The whole conversation comes as one page, and the position goes back unchanged.
    QCoro::Task<QList<Status>> request = conversation(api, std::move(source), std::move(isWanted));
    QList<Status> statuses = co_await std::move(request);
    co_return TimelinePage {std::move(statuses), std::move(position)};
}

QCoro::Task<TimelinePage> olderByStatusId(ApiClient& api, TimelineSource source, TimelinePosition position,
    std::optional<QString> lastId, int count)
{
    // Older statuses are the ones below lastId, with the position passed through as it came.
    QCoro::Task<QList<Status>> request = byStatusId(api, source, count, std::nullopt, std::move(lastId));
    QList<Status> statuses = co_await std::move(request);
    co_return TimelinePage {std::move(statuses), std::move(position)};
}

} // namespace

QCoro::Task<QList<Status>> TimelineRequests::newer(
    ApiClient& api, TimelineSource source, QList<StatusListItem> shown, int count)
{
    // Sources that cannot refresh get an empty list and no request is made.
    if (!source.canRefresh())
        co_return QList<Status>();
    QCoro::Task<QList<Status>> request
        = byStatusId(api, source, count, refreshSinceId(source, shown), std::nullopt);
    co_return co_await std::move(request);
}

QCoro::Task<TimelinePage> TimelineRequests::older(ApiClient& api, TimelineSource source,
    TimelinePosition position, std::optional<QString> lastId, int count, std::function<bool()> isWanted)
{
    switch (source.paging) {
    case Paging::ByStatusId:
        return olderByStatusId(api, std::move(source), std::move(position), std::move(lastId), count);
    case Paging::ByPageNumber:
        return favoritesPage(api, std::move(source), std::move(position), count);
    case Paging::AnchoredPages:
        return anchoredPage(api, std::move(source), std::move(position), count, std::move(isWanted));
    case Paging::AnchoredPagesOldestFirst:
        return oldestFirstPage(
            api, std::move(source), std::move(position), std::move(lastId), count, std::move(isWanted));
    case Paging::Whole:
        return wholeConversation(api, std::move(source), std::move(position), std::move(isWanted));
    }
    Q_UNREACHABLE();
}

QCoro::Task<QList<Status>> TimelineRequests::between(
    ApiClient& api, const TimelineSource& source, QString sinceId, QString maxId)
{
    // A gap always asks for a full page, bounded by sinceId below and maxId above.
    return byStatusId(api, source, kFullPage, std::move(sinceId), std::move(maxId));
}

} // namespace tavlo
