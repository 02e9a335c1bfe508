/*
 * Keeps one user's profile in a hydrated cubit. The constructor seeds the state with the caller's
 * profile and then restores from storage, fetch runs fetchUserProfile detached, and each step of a
 * fetch is emitted as a whole new state. Only the profile and the time of its last successful
 * fetch are encoded, under a key built from the user id; the busy flag and the error stay in
 * memory.
 */
#include "logic/profile/ProfileCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "data/boxes/JsonText.h"
#include "logic/base/CubitGuard.h"

#include <QDateTime>
#include <QJsonObject>

#include <cmath>

namespace tavlo {

namespace {

const QString kProfileKey = QStringLiteral("profile");
const QString kTimestampKey = QStringLiteral("timestamp");

ProfileState initialState(std::optional<UserProfile> profile)
{
    ProfileState initial;
    initial.profile = std::move(profile);
    return initial;
}

} // namespace

ProfileCubit::ProfileCubit(QString userId, std::shared_ptr<ApiRepository> repository,
    std::shared_ptr<CubitStorage> storage, std::optional<UserProfile> initialProfile, QObject* parent)
    : HydratedCubit<ProfileState>(initialState(std::move(initialProfile)), std::move(storage), parent)
    , m_userId(std::move(userId))
    , m_repository(std::move(repository))
{
    // Runs after m_userId is set, and storageToken reads m_userId.
    hydrate();
}

QCoro::Task<> ProfileCubit::fetchUserProfile()
{
    // A call while a fetch runs returns at once, so at most one profile request is in flight per
    // cubit.
    if (isClosed() || state().isFetching)
        co_return;
    ProfileState fetching = state();
    fetching.isFetching = true;
    fetching.fetchError.reset();
    // Marks the state busy and clears the last error before the request, keeping the last profile
    // in the state.
    emitState(std::move(fetching));

    // The guard and the local shared_ptr are taken before suspending: alive tells afterwards
    // whether the cubit still exists, and the copy keeps the repository owned for the whole
    // request.
    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<UserProfile> request = repository->apiClient().getUserProfile(m_userId);
    Outcome<UserProfile> profile = co_await checkpointAsync(std::move(request));
    if (!alive)
        co_return;

    if (!profile) {
        stopFetching(profile.failure());
        co_return;
    }
    ProfileState next = state();
    next.isFetching = false;
    next.fetchError.reset();
    next.profile = std::move(profile.value());
    // The timestamp moves only on success, so a failed fetch keeps the time of the profile still
    // shown.
    next.timestamp = QDateTime::currentMSecsSinceEpoch();
    emitState(std::move(next));
}

void ProfileCubit::stopFetching(const Failure& failure)
{
    ProfileState next = state();
    next.isFetching = false;
    next.fetchError = failure;
    emitState(std::move(next));
}

void ProfileCubit::fetch()
{
    // The handler gets any Failure the detached task reports and ends the busy state with it.
    detach(fetchUserProfile(), this, [this](const Failure& failure) { stopFetching(failure); });
}

QString ProfileCubit::storagePrefix() const
{
    return QStringLiteral("ProfileCubit");
}

QString ProfileCubit::storageKey(const QString& userId)
{
    // For example, user id 42 gives "ProfileCubitprofile-42".
    return QStringLiteral("ProfileCubitprofile-") + userId;
}

QString ProfileCubit::storageToken() const
{
    return storageKey(m_userId);
}

HydratedCubit<ProfileState>::Encoder ProfileCubit::encoder() const
{
    return [](const ProfileState& state) -> std::optional<QJsonValue> {
        // With no profile the encoder yields no value at all.
        if (!state.profile)
            return std::nullopt;
        // The profile goes in as JSON text inside the object rather than as a nested object;
        // fromJson decodes that text back.
        QJsonObject stored {{kProfileKey, QString::fromUtf8(state.profile->toJson().toJsonText())}};
        if (state.timestamp)
            stored.insert(kTimestampKey, *state.timestamp);
        return stored;
    };
}

std::optional<ProfileState> ProfileCubit::fromJson(const QJsonValue& json) const
{
    const QJsonObject stored = json.toObject();
    // Starts from the current state, so a missing or malformed field keeps what the cubit already
    // holds, such as the initial profile.
    ProfileState restored = state();
    const QJsonValue profile = stored.value(kProfileKey);
    if (profile.isString())
        restored.profile = UserProfile::fromJson(JsonText::decode(profile.toString().toUtf8()).toObject());
    const QJsonValue timestamp = stored.value(kTimestampKey);
    // Only a whole number is accepted: 1234 is restored, 1234.5 or a string leaves the timestamp
    // as it was.
    if (timestamp.isDouble() && std::trunc(timestamp.toDouble()) == timestamp.toDouble())
        restored.timestamp = timestamp.toInteger();
    return restored;
}

bool ProfileCubit::storedPartChanged(const ProfileState& previous, const ProfileState& next) const
{
    // Only profile and timestamp are compared, so a change of just the busy flag or the error
    // counts as no change here.
    return previous.profile != next.profile || previous.timestamp != next.timestamp;
}

} // namespace tavlo
