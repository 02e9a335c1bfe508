/*
 * Turns the search state and the starred users into the chips under the search field and serves
 * them to QML as a flat list model. Its roles carry the label, the value to open, an avatar, an
 * icon name and whether a chip can be deleted. setChips replaces the whole list with a model
 * reset, and only when the new list differs.
 */
#include "screens/search/SearchChipModel.h"

#include <algorithm>

namespace tavlo {

QList<SearchChip> searchChipsOf(const SearchState& state, const QList<FavUser>& favoriteUsers)
{
    using Kind = SearchChip::Kind;
    QList<SearchChip> chips;
    // A saved search without a name shows its query as the label; either way, tapping it searches
    // the query.
    for (const SavedSearch& search : state.savedSearches)
        chips.append({.kind = Kind::SavedSearch,
            .label = search.name.isEmpty() ? search.query : search.name,
            .value = search.query});
    if (state.trends) {
        for (const TrendSearch& trend : state.trends->trends)
            chips.append({.kind = Kind::Trend, .label = trend.name, .value = trend.query});
    }
    QStringList history = state.displaySearchHistory();
    // Reverses the order displaySearchHistory gives, so a history [a, b, c] becomes chips c, b, a.
    std::reverse(history.begin(), history.end());
    for (const QString& query : history)
        chips.append({.kind = Kind::History, .label = query, .value = query});
    // A starred user without an avatar URL gets an empty one; its value is the user id, not a
    // query.
    for (const FavUser& user : favoriteUsers) {
        chips.append({.kind = Kind::FavoriteUser,
            .label = user.name,
            .value = user.userId,
            .avatarUrl = user.avatarUrl.value_or(QString())});
    }
    return chips;
}

int SearchChipModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant SearchChipModel::data(const QModelIndex& index, int role) const
{
    // Rows outside the list return an empty variant instead of reading past m_chips.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SearchChip& chip = m_chips.at(index.row());
    switch (role) {
    case IconNameRole:
        switch (chip.kind) {
        case SearchChip::Kind::SavedSearch:
            return QStringLiteral("star-fill");
        case SearchChip::Kind::Trend:
            return QStringLiteral("hashtag");
        case SearchChip::Kind::FavoriteUser:
            // Shown where the user's avatar is not known.
            return QStringLiteral("person");
        case SearchChip::Kind::History:
            return QString();
        }
        // Reached only for a kind value outside the enum.
        return QString();
    case DeletableRole:
        return chip.kind == SearchChip::Kind::History;
    case LabelRole:
        return chip.label;
    case ValueRole:
        return chip.value;
    case AvatarUrlRole:
        return chip.avatarUrl;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchChipModel::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}, {AvatarUrlRole, "avatarUrl"},
        {IconNameRole, "iconName"}, {DeletableRole, "deletable"}};
}

void SearchChipModel::setChips(QList<SearchChip> chips)
{
    // SearchChip compares every field, so an equal list keeps the model untouched and no reset
    // reaches the views.
    if (chips == m_chips)
        return;
    beginResetModel();
    m_chips = std::move(chips);
    endResetModel();
}

} // namespace tavlo
