/*
 * Reads a user's statuses oldest first in two phases. First come pages counted down from the last
 * one, all bounded by the id of the newest status at the first load. After page 1, pages of
 * statuses newer than the last one shown follow, again from the highest number down. Each page
 * arrives newest first and is reversed.
 */
#include "logic/timeline/UserReversedPagedTimelineCubit.h"

#include "logic/base/CubitGuard.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

QList<Status> reversed(QList<Status> statuses)
{
    std::reverse(statuses.begin(), statuses.end());
    return statuses;
}

} // namespace

UserReversedPagedTimelineCubit::UserReversedPagedTimelineCubit(UserAccount account,
    std::shared_ptr<ApiRepository> repository, QString userId, QString timelineId, QObject* parent)
    : TimelineCubit(std::move(account), std::move(repository), std::move(userId), std::nullopt,
        std::move(timelineId), parent)
{
}

void UserReversedPagedTimelineCubit::clearTimeline()
{
    if (isBusy())
        return;
    m_anchorId.reset();
    m_totalStatuses.reset();
    m_laterPage.reset();
    m_page = 1;
    TimelineCubit::clearTimeline();
}

QCoro::Task<QList<Status>> UserReversedPagedTimelineCubit::fetchMore(int count)
{
    const CubitGuard alive = guard();
    if (!m_anchorId) {
        // findAnchor also empties a shown list, so the first phase starts over from the last page.
        const bool found = co_await findAnchor();
        if (!alive || !found)
            co_return QList<Status>();
    }

    if (m_page >= 1) {
        QList<Status> page = co_await api().getUserTimeline(
            count, userId(), QStringLiteral("html"), m_page, std::nullopt, m_anchorId);
        if (alive)
            --m_page;
        co_return reversed(std::move(page));
    }

    // Past the first page: the statuses posted after the anchor.
    const UserProfile profile = co_await api().getUserProfile(userId());
    if (!alive)
        co_return QList<Status>();
    // Counts the statuses posted since the anchor: 130 now minus 100 at the anchor gives 30.
    const qint64 newer = profile.statusesCount.value_or(0) - m_totalStatuses.value_or(0);
    if (newer <= 0)
        m_laterPage = 1;
    // An unset or used-up later page is recounted. For example, 130 newer statuses at 60 per page
    // give ceil(2.17) = 3, read as pages 3, 2 and 1. With none newer, page 1 is asked for again,
    // so paging never ends.
    if (!m_laterPage || *m_laterPage <= 0)
        m_laterPage = int(std::ceil(double(newer) / count));
    if (*m_laterPage < 1)
        co_return QList<Status>();
    QList<Status> page = co_await api().getUserTimeline(
        count, userId(), QStringLiteral("html"), *m_laterPage, lastId(), std::nullopt);
    if (alive)
        --*m_laterPage;
    co_return reversed(std::move(page));
}

QCoro::Task<bool> UserReversedPagedTimelineCubit::findAnchor()
{
    const CubitGuard alive = guard();
    if (state().statusList && !state().statusList->isEmpty())
        emitEmptyList();
    const QList<Status> newest
        = co_await api().getUserTimeline(1, userId(), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    if (!alive || newest.isEmpty() || newest.constFirst().id.isNull())
        co_return false;
    m_anchorId = newest.constFirst().id;
    // A total known in advance leaves m_page as it is.
    if (m_totalStatuses)
        co_return true;
    // The count comes from the status's user, else from the profile, else zero.
    std::optional<qint64> total = newest.constFirst().user.statusesCount;
    if (!total) {
        const UserProfile profile = co_await api().getUserProfile(userId());
        if (!alive)
            co_return false;
        total = profile.statusesCount.value_or(0);
    }
    setTotalStatuses(*total);
    co_return true;
}

void UserReversedPagedTimelineCubit::setTotalStatuses(qint64 total)
{
    m_totalStatuses = total;
    // Example: 130 statuses at a page size of 60 start at page 3.
    m_page = int(std::ceil(double(total) / kPageSize));
}

} // namespace tavlo
