/*
 * Keeps, per user id, the account's last fetched relationship and a loading flag, and runs the
 * follow and block calls. Each operation marks the entry loading, awaits its calls, then writes
 * the entry back through setEntry, which emits a whole new state. After its action, whether it
 * failed or not, changeFriendship reads the relationship again unless the cubit was deleted
 * meanwhile. fetch and change start detached coroutines whose failure handler clears the loading
 * flag.
 */
#include "logic/friendship/FriendshipCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "logic/base/CubitGuard.h"

namespace tavlo {

namespace {

// Every enumerator returns, so the end is reached only with a value outside the enum.
QCoro::Task<UserProfile> actionRequest(ApiClient& api, FriendshipAction action, const QString& userId)
{
    switch (action) {
    case FriendshipAction::CreateFriendship:
        return api.createFriendship(userId);
    case FriendshipAction::DestroyFriendship:
        return api.destroyFriendship(userId);
    case FriendshipAction::CreateBlock:
        return api.createBlock(userId);
    case FriendshipAction::DestroyBlock:
        return api.destroyBlock(userId);
    }
    Q_UNREACHABLE();
}

} // namespace

FriendshipCubit::FriendshipCubit(
    QString accountUserId, std::shared_ptr<ApiRepository> repository, QObject* parent)
    : Cubit<FriendshipState>(FriendshipState(), parent)
    , m_accountUserId(std::move(accountUserId))
    , m_repository(std::move(repository))
{
}

QCoro::Task<FriendshipOutcome> FriendshipCubit::fetchFriendship(QString userId)
{
    const FriendshipState::Entry entry = state().entry(userId);
    // A closed cubit, or an entry already loading, answers at once with the relationship it has
    // and no failure, so a second operation does not start while one runs.
    if (isClosed() || entry.isLoading)
        co_return FriendshipOutcome {entry.friendship, std::nullopt, std::nullopt};
    setEntry(userId, {entry.friendship, true});
    QCoro::Task<FriendshipOutcome> read = readFriendship(std::move(userId));
    co_return co_await std::move(read);
}

QCoro::Task<FriendshipOutcome> FriendshipCubit::changeFriendship(FriendshipAction action, QString userId)
{
    const FriendshipState::Entry entry = state().entry(userId);
    if (isClosed() || entry.isLoading)
        co_return FriendshipOutcome {entry.friendship, std::nullopt, std::nullopt};
    setEntry(userId, {entry.friendship, true});

    // The guard and the repository copy are taken before the await, so the repository stays held
    // if the cubit is deleted while the call runs.
    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<UserProfile> request = actionRequest(repository->apiClient(), action, userId);
    const Outcome<UserProfile> changed = co_await checkpointAsync(std::move(request));
    // A holder deleted meanwhile (an account switch) has no entry to read into.
    if (!alive)
        co_return FriendshipOutcome {
            entry.friendship, changed.failureIfAny(), changed ? std::nullopt : std::optional(action)};
    // Whatever the action did, the service's word on the relationship is
    // what the entry shows.
    QCoro::Task<FriendshipOutcome> read = readFriendship(std::move(userId));
    FriendshipOutcome outcome = co_await std::move(read);
    // A failed read takes precedence. For example, a follow refused with 403 followed by a good
    // read yields the fresh relationship, the 403 failure and CreateFriendship, which
    // isFollowRequestSent recognises.
    if (!outcome.failure && !changed) {
        outcome.failure = changed.failure();
        outcome.failedAction = action;
    }
    co_return outcome;
}

QCoro::Task<FriendshipOutcome> FriendshipCubit::readFriendship(QString userId)
{
    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    const QString sourceId = m_accountUserId;
    QCoro::Task<Friendship> request = repository->apiClient().getFriendship(sourceId, userId);
    const Outcome<Friendship> read = co_await checkpointAsync(std::move(request));
    FriendshipOutcome outcome {read.valueIfAny(), read.failureIfAny(), std::nullopt};
    if (!alive)
        co_return outcome;
    // On failure the entry and the outcome keep the relationship the entry showed before.
    if (outcome.failure)
        outcome.friendship = state().entry(userId).friendship;
    setEntry(userId, {outcome.friendship, false});
    co_return outcome;
}

void FriendshipCubit::fetch(const QString& userId)
{
    // When the coroutine ends with a failure, the handler clears the loading flag it set.
    detach(fetchFriendship(userId), this, [this, userId](const Failure&) { stopLoading(userId); });
}

void FriendshipCubit::change(FriendshipAction action, const QString& userId)
{
    detach(changeAndAnnounce(action, userId), this, [this, userId](const Failure&) { stopLoading(userId); });
}

QCoro::Task<> FriendshipCubit::changeAndAnnounce(FriendshipAction action, QString userId)
{
    const CubitGuard alive = guard();
    QCoro::Task<FriendshipOutcome> change = changeFriendship(action, userId);
    const FriendshipOutcome outcome = co_await std::move(change);
    // Only failures are announced, and only while the cubit still exists.
    if (alive && outcome.failure)
        emit changeFailed(userId, outcome);
}

void FriendshipCubit::stopLoading(const QString& userId)
{
    setEntry(userId, {state().entry(userId).friendship, false});
}

void FriendshipCubit::setEntry(const QString& userId, FriendshipState::Entry entry)
{
    // Copies the whole state and inserts or replaces the one entry, so emitState receives a new
    // value.
    FriendshipState next = state();
    next.friendships.insert(userId, std::move(entry));
    emitState(std::move(next));
}

} // namespace tavlo
