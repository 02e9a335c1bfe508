#pragma once

#include "logic/favorite/FavoriteStatus.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace tavlo {

// The favourite toggles of the user, by status id. Only toggled statuses
// have an entry; any other status shows the flag the service sent with it.
class FavoriteState {
    Q_GADGET

public:
    QHash<QString, FavoriteStatus> favoriteStatuses;

    // Whether the star is filled: favourited or on its way there, or, without
    // an entry, the service's flag.
    Q_INVOKABLE bool showsFavorited(const QString& statusId, bool serviceFlag) const;
    // Whether a toggle of the status is in flight.
    Q_INVOKABLE bool isToggling(const QString& statusId) const;

    friend bool operator==(const FavoriteState&, const FavoriteState&) = default;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::FavoriteState)
