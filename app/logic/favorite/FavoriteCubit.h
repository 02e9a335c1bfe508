#pragma once

#include "core/errors/Failure.h"
#include "data/http/ApiRepository.h"
#include "data/models/Status.h"
#include "logic/base/HydratedCubit.h"
#include "logic/favorite/FavoriteState.h"

#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace tavlo {

// The favourite state of the statuses the user toggles, shared by every page
// of the account. A toggle shows at once and settles when the service
// answered; a failed one goes back to what the status showed before and
// announces the failure. Stored per account, so a restart settles toggles
// that were still in flight.
class FavoriteCubit : public HydratedCubit<FavoriteState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::FavoriteState state READ state NOTIFY stateChanged)

public:
    FavoriteCubit(std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage,
        QObject* parent = nullptr);

    // Favourites the status or takes the favourite back: the opposite of its
    // entry, or without one of the service's flag. The service's status, or
    // nothing when a toggle of the status was in flight already or the call
    // failed.
    QCoro::Task<std::optional<Status>> toggleFavorite(Status status);
    Q_INVOKABLE void toggle(const tavlo::Status& status);
    // Drops the settled entries of these statuses: they came from the service
    // again and carry its current flag. In-flight entries stay.
    Q_INVOKABLE void flushFavoriteStatuses(const QList<tavlo::Status>& statuses);

signals:
    // A toggle failed; the status shows what it showed before it.
    void toggleFavoriteFailed(const QString& statusId, const tavlo::Failure& failure);

protected:
    QString storagePrefix() const override;
    QString id() const override;
    Encoder encoder() const override;
    std::optional<FavoriteState> fromJson(const QJsonValue& json) const override;
    bool storedPartChanged(const FavoriteState& previous, const FavoriteState& next) const override;

private:
    // The status's entry set to the value, or removed for none.
    void setEntry(const QString& statusId, std::optional<FavoriteStatus> value);
    std::optional<FavoriteStatus> entry(const QString& statusId) const;
    // Puts the entry back as it was before a toggle that failed, and says so.
    void rollBack(const QString& statusId, std::optional<FavoriteStatus> before, const Failure& failure);

    std::shared_ptr<ApiRepository> m_repository;
};

} // namespace tavlo
