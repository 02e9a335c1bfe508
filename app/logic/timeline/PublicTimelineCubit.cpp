/*
 * Chooses for each page between the public timeline and a public search, depending on whether a
 * query is set.
 */
#include "logic/timeline/PublicTimelineCubit.h"

namespace tavlo {

PublicTimelineCubit::PublicTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
    std::optional<QString> query, QObject* parent)
    : TimelineCubit(std::move(account), std::move(repository), QString(), std::nullopt, QString(), parent)
    , m_query(std::move(query))
{
}

QCoro::Task<QList<Status>> PublicTimelineCubit::page(
    int count, std::optional<QString> sinceId, std::optional<QString> maxId)
{
    // setQuery changes only the next page's request; the list already shown stays.
    if (m_query)
        return api().searchPublicTimeline(*m_query, count, std::move(sinceId), std::move(maxId));
    return api().getPublicTimeline(count, std::move(sinceId), std::move(maxId));
}

} // namespace tavlo
