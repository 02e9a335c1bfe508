/*
 * Loads one user's statuses, or searches within them when a query is set, and picks the id that a
 * refresh asks newer statuses from.
 */
#include "logic/timeline/UserTimelineCubit.h"

namespace tavlo {

UserTimelineCubit::UserTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
    QString userId, std::optional<QString> query, std::optional<QList<StatusListItem>> initialStatusList,
    QString timelineId, QObject* parent)
    : TimelineCubit(std::move(account), std::move(repository), std::move(userId),
        std::move(initialStatusList), std::move(timelineId), parent)
    , m_query(std::move(query))
{
}

void UserTimelineCubit::updateSearch(const QString& query)
{
    if (query.isEmpty())
        return;
    // An unset query also differs, so the first search always empties the list.
    if (query != m_query)
        clearTimeline();
    m_query = query;
}

QCoro::Task<QList<Status>> UserTimelineCubit::page(
    int count, std::optional<QString> sinceId, std::optional<QString> maxId)
{
    if (m_query)
        return api().searchUserTimeline(*m_query, userId(), count, std::move(sinceId), std::move(maxId));
    return api().getUserTimeline(
        count, userId(), QStringLiteral("html"), std::nullopt, std::move(sinceId), std::move(maxId));
}

std::optional<QString> UserTimelineCubit::refreshSinceId() const
{
    if (state().statusList) {
        for (const StatusListItem& item : *state().statusList) {
            // Scans newest first and takes the first status whose text lacks the fixed suffix; a
            // status without text counts as lacking it, so [A with suffix, B, C] gives B.
            if (!item.status().text.value_or(QString()).endsWith(QStringLiteral("【审核中】")))
                return item.status().id;
        }
    }
    // With no list, or with every status marked, this falls back to the first id.
    return firstId();
}

} // namespace tavlo
