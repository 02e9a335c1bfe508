#include "logic/userlist/UserListCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/log/Logger.h"
#include "logic/base/CubitGuard.h"

namespace tavlo {

namespace {

// Asking again will not change these answers.
bool endsPaging(const Failure& failure)
{
    const std::optional<int> status = failure.httpStatus;
    return status == 400 || status == 401 || status == 403 || status == 404;
}

} // namespace

UserListCubit::UserListCubit(std::shared_ptr<ApiRepository> repository, QObject* parent)
    : Cubit<UserListState>(UserListState(), parent)
    , m_repository(std::move(repository))
{
}

QCoro::Task<> UserListCubit::fetchUserList()
{
    if (isClosed() || state().isLoadingMore || !state().hasMoreItems)
        co_return;
    UserListState loading = state();
    loading.isLoadingMore = true;
    emitState(std::move(loading));

    const CubitGuard alive = guard();
    std::optional<QList<UserProfile>> page;
    std::optional<Failure> failure;
    try {
        QCoro::Task<QList<UserProfile>> request = fetchMore();
        page = co_await runCheckpointAsync(std::move(request));
    } catch (const AppError& error) {
        failure = error.failure();
    }
    if (!alive)
        co_return;

    UserListState next = state();
    next.isLoadingMore = false;
    if (failure) {
        // The transport logs its own failures.
        if (failure->kind != Failure::Kind::Http)
            logger().error(QStringLiteral("Loading the user list failed"), *failure);
        next.hasMoreItems = !endsPaging(*failure);
        next.loadMoreError = std::move(failure);
    } else {
        ++m_page;
        next.hasMoreItems = !page->isEmpty();
        next.userList = next.userList.value_or(QList<UserProfile>()) + *page;
        next.loadMoreError.reset();
    }
    emitState(std::move(next));
}

void UserListCubit::loadMore()
{
    fetchUserList();
}

QCoro::Task<QList<UserProfile>> UserListCubit::fetchMore()
{
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<QList<UserProfile>> request = requestPage(repository->apiClient(), m_page);
    co_return co_await std::move(request);
}

QCoro::Task<> UserListCubit::handleFollowRequest(QString userId, bool accept)
{
    if (isClosed())
        co_return;
    setHandling(userId, true, false);

    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    ApiClient& api = repository->apiClient();
    bool answered = false;
    try {
        QCoro::Task<UserProfile> request = accept ? api.acceptFriendship(userId) : api.denyFriendship(userId);
        co_await runCheckpointAsync(std::move(request));
        answered = true;
    } catch (const AppError& error) {
        if (error.failure().kind != Failure::Kind::Http)
            logger().error(QStringLiteral("Answering a follow request failed"), error.failure());
    }
    if (alive)
        setHandling(userId, false, answered);
}

void UserListCubit::answerFollowRequest(const QString& userId, bool accept)
{
    handleFollowRequest(userId, accept);
}

void UserListCubit::setHandling(const QString& userId, bool handling, bool removeUser)
{
    UserListState next = state();
    next.followRequestsHandlers.insert(userId, handling);
    if (removeUser && next.userList)
        next.userList->removeIf([&](const UserProfile& user) { return user.id == userId; });
    emitState(std::move(next));
}

} // namespace tavlo
