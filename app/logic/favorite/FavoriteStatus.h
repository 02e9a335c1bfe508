#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// Where the user's favourite toggle of one status stands. Favoriting and
// Unfavoriting are in flight; the other two are settled.
enum class FavoriteStatus { Unfavorited, Favorited, Favoriting, Unfavoriting };

// The stored name of a value ("unfavorited", "favoriting", ...).
QString favoriteStatusName(FavoriteStatus status);
// The value with that stored name; absent for an unknown name.
std::optional<FavoriteStatus> favoriteStatusFromName(const QString& name);

inline bool isFavoriteInFlight(FavoriteStatus status)
{
    return status == FavoriteStatus::Favoriting || status == FavoriteStatus::Unfavoriting;
}

} // namespace tavlo
