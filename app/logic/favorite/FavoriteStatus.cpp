/*
 * Maps each FavoriteStatus to its stored name and back through one table, so both directions use
 * the same names.
 */
#include "logic/favorite/FavoriteStatus.h"

#include <array>
#include <utility>

namespace tavlo {

namespace {

// These names are stored state: after a rename, entries stored under the old name fail to decode
// and read back as Unfavorited.
constexpr std::array<std::pair<FavoriteStatus, const char*>, 4> kNames {{
    {FavoriteStatus::Unfavorited, "unfavorited"},
    {FavoriteStatus::Favorited, "favorited"},
    {FavoriteStatus::Favoriting, "favoriting"},
    {FavoriteStatus::Unfavoriting, "unfavoriting"},
}};

} // namespace

QString favoriteStatusName(FavoriteStatus status)
{
    for (const auto& [value, name] : kNames) {
        if (value == status)
            return QString::fromLatin1(name);
    }
    // Reached only for a value outside the table; each of the four enumerators has a row.
    Q_UNREACHABLE();
}

std::optional<FavoriteStatus> favoriteStatusFromName(const QString& name)
{
    for (const auto& [value, text] : kNames) {
        if (name == QLatin1String(text))
            return value;
    }
    // The comparison is exact and case-sensitive.
    return std::nullopt;
}

} // namespace tavlo
