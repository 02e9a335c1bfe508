#pragma once

#include "logic/timeline/StatusListItem.h"

#include <QAbstractListModel>
#include <optional>

namespace tavlo {

// The status shown over the gallery's photo, as a list of one row (none
// without a photo): the overlay's tile is made and unmade by its view, so it
// never outlives the status it draws.
class GalleryStatusModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void show(std::optional<StatusListItem> item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::optional<StatusListItem> m_item;
};

} // namespace tavlo
