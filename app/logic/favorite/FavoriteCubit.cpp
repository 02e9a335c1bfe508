/*
 * Keeps an optimistic favourite flag per status. toggleFavorite writes an in-flight entry, awaits
 * the service, then writes the settled value or rolls back to the entry it found. The state is
 * stored through HydratedCubit: encoder writes the map as JSON text inside a string, and fromJson
 * reads it back with in-flight values settled. flushFavoriteStatuses drops settled entries once
 * statuses arrive again from the service, so their own flag shows.
 */
#include "logic/favorite/FavoriteCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "data/boxes/JsonText.h"
#include "logic/base/CubitGuard.h"

#include <QJsonObject>
#include <QSet>

namespace tavlo {

namespace {

// The one key of the stored object; encoder and fromJson must use the same key.
const QString kStatusesKey = QStringLiteral("favoriteStatuses");

// A toggle still in flight when the state was stored never got its answer:
// the status is taken to be as it was before it.
FavoriteStatus settledOnRestore(FavoriteStatus stored)
{
    switch (stored) {
    case FavoriteStatus::Favoriting:
        return FavoriteStatus::Unfavorited;
    case FavoriteStatus::Unfavoriting:
        return FavoriteStatus::Favorited;
    default:
        return stored;
    }
}

} // namespace

FavoriteCubit::FavoriteCubit(
    std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage, QObject* parent)
    : HydratedCubit<FavoriteState>(FavoriteState(), std::move(storage), parent)
    , m_repository(std::move(repository))
{
    hydrate();
}

QCoro::Task<std::optional<Status>> FavoriteCubit::toggleFavorite(Status status)
{
    if (isClosed())
        co_return std::nullopt;
    const QString statusId = status.id;
    const std::optional<FavoriteStatus> before = entry(statusId);
    // A second toggle while one is in flight is refused, so at most one request per status runs at
    // a time.
    if (before && isFavoriteInFlight(*before))
        co_return std::nullopt;
    // With an entry, the settled value flips: Unfavorited leads to favouriting. Without one, the
    // service flag flips, and a missing flag counts as not favourited.
    const bool favorite = before ? *before == FavoriteStatus::Unfavorited : !status.favorited.value_or(false);
    setEntry(statusId, favorite ? FavoriteStatus::Favoriting : FavoriteStatus::Unfavoriting);

    // Taken before the await: after it, the cubit may be closed or destroyed, so entries are
    // written only while alive holds. The repository copy keeps it for the request.
    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    ApiClient& api = repository->apiClient();
    QCoro::Task<Status> request = favorite ? api.createFavorite(statusId) : api.deleteFavorite(statusId);
    Outcome<Status> answer = co_await checkpointAsync(std::move(request));

    if (!answer) {
        logger().error(QStringLiteral("toggleFavorite error"), answer.failure());
        // The entry goes back to before, which removes it when the status had none.
        if (alive)
            rollBack(statusId, before, answer.failure());
        co_return std::nullopt;
    }
    if (alive)
        setEntry(statusId, favorite ? FavoriteStatus::Favorited : FavoriteStatus::Unfavorited);
    // The service's status is returned even when the cubit closed meanwhile.
    co_return std::move(answer.value());
}

void FavoriteCubit::toggle(const Status& status)
{
    const std::optional<FavoriteStatus> before = entry(status.id);
    // before is read here, ahead of toggleFavorite setting its in-flight entry, so this failure
    // handler rolls back to the value that was really there before.
    detach(toggleFavorite(status), this, [this, statusId = status.id, before](const Failure& failure) {
        rollBack(statusId, before, failure);
    });
}

std::optional<FavoriteStatus> FavoriteCubit::entry(const QString& statusId) const
{
    const auto found = state().favoriteStatuses.constFind(statusId);
    return found == state().favoriteStatuses.cend() ? std::nullopt : std::optional(*found);
}

void FavoriteCubit::rollBack(
    const QString& statusId, std::optional<FavoriteStatus> before, const Failure& failure)
{
    setEntry(statusId, before);
    emit toggleFavoriteFailed(statusId, failure);
}

void FavoriteCubit::flushFavoriteStatuses(const QList<Status>& statuses)
{
    QSet<QString> shown;
    for (const Status& status : statuses)
        shown.insert(status.id);
    FavoriteState next = state();
    // Settled entries of the listed statuses go. In-flight ones stay so their answer can still
    // settle them, and entries of statuses not in the list stay too.
    next.favoriteStatuses.removeIf([&](const QHash<QString, FavoriteStatus>::iterator& entry) {
        return shown.contains(entry.key()) && !isFavoriteInFlight(entry.value());
    });
    // Nothing removed, nothing emitted.
    if (next == state())
        return;
    emitState(std::move(next));
}

void FavoriteCubit::setEntry(const QString& statusId, std::optional<FavoriteStatus> value)
{
    FavoriteState next = state();
    if (value)
        next.favoriteStatuses.insert(statusId, *value);
    else
        next.favoriteStatuses.remove(statusId);
    emitState(std::move(next));
}

QString FavoriteCubit::storagePrefix() const
{
    return QStringLiteral("FavoriteCubit");
}

QString FavoriteCubit::id() const
{
    return QStringLiteral("favorite");
}

HydratedCubit<FavoriteState>::Encoder FavoriteCubit::encoder() const
{
    return [](const FavoriteState& state) -> std::optional<QJsonValue> {
        QJsonObject names;
        for (auto entry = state.favoriteStatuses.cbegin(); entry != state.favoriteStatuses.cend(); ++entry)
            names.insert(entry.key(), favoriteStatusName(entry.value()));
        // For one entry the stored value is an object like {"favoriteStatuses":
        // "{\"12\":\"favorited\"}"}.
        return QJsonObject {{kStatusesKey, QString::fromUtf8(JsonText::encode(names))}};
    };
}

std::optional<FavoriteState> FavoriteCubit::fromJson(const QJsonValue& json) const
{
    const QJsonValue text = json.toObject().value(kStatusesKey);
    // A missing key or a value that is not a string restores nothing.
    if (!text.isString())
        return std::nullopt;
    const QJsonObject names = JsonText::decode(text.toString().toUtf8()).toObject();
    FavoriteState restored;
    for (auto entry = names.constBegin(); entry != names.constEnd(); ++entry) {
        // An unknown name is logged and taken as Unfavorited.
        std::optional<FavoriteStatus> value = favoriteStatusFromName(entry.value().toString());
        if (!value)
            logger().error(QStringLiteral("FavoriteCubit fromJson FavoriteStatus.values.byName error"));
        // A stored "favoriting" comes back as Unfavorited, and "unfavoriting" as Favorited.
        restored.favoriteStatuses.insert(
            entry.key(), settledOnRestore(value.value_or(FavoriteStatus::Unfavorited)));
    }
    return restored;
}

bool FavoriteCubit::storedPartChanged(const FavoriteState& previous, const FavoriteState& next) const
{
    // Only the entries map decides whether the stored part changed.
    return previous.favoriteStatuses != next.favoriteStatuses;
}

} // namespace tavlo
