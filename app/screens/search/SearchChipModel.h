#pragma once

#include "data/boxes/FavUser.h"
#include "logic/search/SearchState.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// One chip under the search field: a query to search for, or a starred user
// to open.
struct SearchChip {
    enum class Kind { SavedSearch, Trend, History, FavoriteUser };

    Kind kind = Kind::History;
    QString label;
    // The query of a search chip; the user id of a starred user's.
    QString value;
    QString avatarUrl;

    friend bool operator==(const SearchChip&, const SearchChip&) = default;
};

// The chips in the order they show: saved searches, trends, the history
// newest first (without what a saved search or a trend shows already), then
// the starred users.
QList<SearchChip> searchChipsOf(const SearchState& state, const QList<FavUser>& favoriteUsers);

// The chips for the search tab's header.
class SearchChipModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search page's controller makes its chips")

public:
    // The icon before the label (a starred user's where there is no avatar);
    // only a history entry can be deleted.
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, AvatarUrlRole, IconNameRole, DeletableRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setChips(QList<SearchChip> chips);
    const QList<SearchChip>& chips() const { return m_chips; }

private:
    QList<SearchChip> m_chips;
};

} // namespace tavlo
