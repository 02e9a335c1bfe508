/*
 * Loads a user's statuses by page number, each page bounded above by an anchor id taken once from
 * the newest status, so page numbers keep pointing at the same statuses.
 */
#include "logic/timeline/UserPagedTimelineCubit.h"

#include "logic/base/CubitGuard.h"

namespace tavlo {

UserPagedTimelineCubit::UserPagedTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
    QString userId, int startPage, QObject* parent)
    : TimelineCubit(
        std::move(account), std::move(repository), std::move(userId), std::nullopt, QString(), parent)
    , m_startPage(startPage)
    , m_page(startPage)
{
}

QVariant UserPagedTimelineCubit::totalStatusesValue() const
{
    return m_totalStatuses ? QVariant(*m_totalStatuses) : QVariant();
}

void UserPagedTimelineCubit::goToPage(int page)
{
    if (isBusy())
        return;
    m_startPage = page;
    m_page = page;
    // The anchor is kept, so the new page number still counts from the first visit's newest
    // status.
    emitEmptyList();
    fetchTimeline({});
}

QCoro::Task<QList<Status>> UserPagedTimelineCubit::fetchMore(int count)
{
    const CubitGuard alive = guard();
    // If there is no newest status, or it has no id, the load ends with an empty page and the
    // anchor is looked for again next time.
    if (!m_anchorId) {
        const QList<Status> newest = co_await api().getUserTimeline(
            1, userId(), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        if (!alive || newest.isEmpty() || newest.constFirst().id.isNull())
            co_return QList<Status>();
        m_anchorId = newest.constFirst().id;
        if (!m_totalStatuses)
            m_totalStatuses = newest.constFirst().user.statusesCount;
    }
    QList<Status> page = co_await api().getUserTimeline(
        count, userId(), QStringLiteral("html"), m_page, std::nullopt, m_anchorId);
    // Advanced only while the holder lives.
    if (alive)
        ++m_page;
    co_return page;
}

} // namespace tavlo
