/*
 * Answers the views from the entries map: an entry, where there is one, wins over the flag the
 * service sent with the status.
 */
#include "logic/favorite/FavoriteState.h"

namespace tavlo {

bool FavoriteState::showsFavorited(const QString& statusId, bool serviceFlag) const
{
    const auto entry = favoriteStatuses.constFind(statusId);
    if (entry == favoriteStatuses.cend())
        return serviceFlag;
    // Favoriting already shows the star filled, so the star flips at the tap; Unfavoriting shows
    // it empty.
    return *entry == FavoriteStatus::Favorited || *entry == FavoriteStatus::Favoriting;
}

bool FavoriteState::isToggling(const QString& statusId) const
{
    const auto entry = favoriteStatuses.constFind(statusId);
    return entry != favoriteStatuses.cend() && isFavoriteInFlight(*entry);
}

} // namespace tavlo
