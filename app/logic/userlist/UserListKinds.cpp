/*
 * Service calls behind each kind of user list. Each one forwards the page number kept by the base
 * class and the fixed page size, so the base decides when paging advances and ends.
 */
#include "logic/userlist/UserListKinds.h"

namespace tavlo {

FollowingCubit::FollowingCubit(QString userId, std::shared_ptr<ApiRepository> repository, QObject* parent)
    : UserListCubit(std::move(repository), parent)
    , m_userId(std::move(userId))
{
}

QCoro::Task<QList<UserProfile>> FollowingCubit::requestPage(ApiClient& api, int page)
{
    // The user id is set once at construction, so a holder always lists the same user.
    return api.getFollowing(m_userId, kPageSize, page);
}

FollowersCubit::FollowersCubit(QString userId, std::shared_ptr<ApiRepository> repository, QObject* parent)
    : UserListCubit(std::move(repository), parent)
    , m_userId(std::move(userId))
{
}

QCoro::Task<QList<UserProfile>> FollowersCubit::requestPage(ApiClient& api, int page)
{
    return api.getFollowers(m_userId, kPageSize, page);
}

// Takes no user id, unlike following and followers.
QCoro::Task<QList<UserProfile>> BlockingCubit::requestPage(ApiClient& api, int page)
{
    return api.getBlocking(kPageSize, page);
}

QCoro::Task<QList<UserProfile>> FollowRequestCubit::requestPage(ApiClient& api, int page)
{
    return api.getFriendshipRequests(kPageSize, page);
}

SearchUserCubit::SearchUserCubit(QString query, std::shared_ptr<ApiRepository> repository, QObject* parent)
    : UserListCubit(std::move(repository), parent)
    , m_query(std::move(query))
{
}

QCoro::Task<QList<UserProfile>> SearchUserCubit::requestPage(ApiClient& api, int page)
{
    // The query is fixed at construction; a different search needs a different holder.
    return api.searchUsers(m_query, kPageSize, page);
}

} // namespace tavlo
