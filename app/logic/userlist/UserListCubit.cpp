/*
 * Pages a user list and answers follow requests. A load emits a loading state and awaits the
 * kind's page. It then either appends the page's unseen users and advances the page number, or
 * records the failure. A follow-request answer flags its user while it runs and removes the user
 * on success. Both run detached, with a failure handler that clears the flags.
 */
#include "logic/userlist/UserListCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/FailureLogging.h"
#include "logic/base/CubitGuard.h"

#include <QSet>

namespace tavlo {

namespace {

// The list and then the page's users it does not hold yet: a user listed once
// is shown and counted once.
QList<UserProfile> withNewUsers(QList<UserProfile> list, const QList<UserProfile>& page)
{
    QSet<QString> listed;
    // Example: the list [a, b] and the page [b, c, c] give [a, b, c].
    for (const UserProfile& user : std::as_const(list))
        listed.insert(user.id);
    for (const UserProfile& user : page) {
        if (!listed.contains(user.id)) {
            listed.insert(user.id);
            list.append(user);
        }
    }
    return list;
}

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
    // The loading flag set below makes a second call during the request return here.
    if (isClosed() || state().isLoadingMore || !state().hasMoreItems)
        co_return;
    UserListState loading = state();
    loading.isLoadingMore = true;
    emitState(std::move(loading));

    const CubitGuard alive = guard();
    QCoro::Task<QList<UserProfile>> request = fetchMore();
    const Outcome<QList<UserProfile>> page = co_await checkpointAsync(std::move(request));
    // A holder destroyed during the request takes no state.
    if (!alive)
        co_return;

    if (!page) {
        logUnlessHttp(QStringLiteral("Loading the user list failed"), page.failure());
        // The page number is not advanced, so the next load asks for the same page again.
        stopLoadingMore(page.failure());
        co_return;
    }
    UserListState next = state();
    next.isLoadingMore = false;
    ++m_page;
    // A page of users already listed (the list moved on the service meanwhile)
    // still leads on: only an empty page ends the list.
    next.hasMoreItems = !page.value().isEmpty();
    next.userList = withNewUsers(next.userList.value_or(QList<UserProfile>()), page.value());
    next.loadMoreError.reset();
    emitState(std::move(next));
}

void UserListCubit::stopLoadingMore(const Failure& failure)
{
    UserListState next = state();
    next.isLoadingMore = false;
    // 400, 401, 403 and 404 end the list; any other status, or none, leaves it open for another
    // try.
    next.hasMoreItems = !endsPaging(failure);
    next.loadMoreError = failure;
    emitState(std::move(next));
}

void UserListCubit::loadMore()
{
    // A failure escaping the load still clears the loading flag and shows the error.
    detach(fetchUserList(), this, [this](const Failure& failure) { stopLoadingMore(failure); });
}

QCoro::Task<QList<UserProfile>> UserListCubit::fetchMore()
{
    // The local copy keeps the repository alive across the await.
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
    QCoro::Task<UserProfile> request = accept ? api.acceptFriendship(userId) : api.denyFriendship(userId);
    const Outcome<UserProfile> answer = co_await checkpointAsync(std::move(request));
    if (!answer)
        logUnlessHttp(QStringLiteral("Answering a follow request failed"), answer.failure());
    // The user leaves the list only if the answer succeeded; a holder destroyed meanwhile gets no
    // state.
    if (alive)
        setHandling(userId, false, answer.succeeded());
}

void UserListCubit::answerFollowRequest(const QString& userId, bool accept)
{
    // A failure escaping the task clears the flag without removing the user.
    detach(handleFollowRequest(userId, accept), this,
        [this, userId](const Failure&) { setHandling(userId, false, false); });
}

void UserListCubit::setHandling(const QString& userId, bool handling, bool removeUser)
{
    UserListState next = state();
    // The flag is stored as false rather than removed; a user who is missing also reads as false.
    next.followRequestsHandlers.insert(userId, handling);
    if (removeUser && next.userList)
        next.userList->removeIf([&](const UserProfile& user) { return user.id == userId; });
    emitState(std::move(next));
}

} // namespace tavlo
