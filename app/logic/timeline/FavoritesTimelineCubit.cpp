/*
 * Pages a user's favourites by page number, starting at page 1; refresh returns nothing new.
 */
#include "logic/timeline/FavoritesTimelineCubit.h"

#include "logic/base/CubitGuard.h"

namespace tavlo {

FavoritesTimelineCubit::FavoritesTimelineCubit(
    UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId, QObject* parent)
    : TimelineCubit(
        std::move(account), std::move(repository), std::move(userId), std::nullopt, QString(), parent)
{
}

QCoro::Task<QList<Status>> FavoritesTimelineCubit::refresh(int count)
{
    Q_UNUSED(count);
    co_return QList<Status>();
}

QCoro::Task<QList<Status>> FavoritesTimelineCubit::fetchMore(int count)
{
    const CubitGuard alive = guard();
    QList<Status> statuses = co_await api().getFavoritesTimeline(userId(), count, m_page);
    // The page advances only after a successful request while the cubit lives; a failed request
    // leaves the same page for a retry.
    if (alive)
        ++m_page;
    co_return statuses;
}

} // namespace tavlo
