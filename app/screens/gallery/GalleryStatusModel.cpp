/*
 * Holds at most one status item as a one-row list, and show resets the model when the item
 * changes.
 */
#include "screens/gallery/GalleryStatusModel.h"

namespace tavlo {

void GalleryStatusModel::show(std::optional<StatusListItem> item)
{
    // Showing the same item again skips the reset so that the overlay's tile is not rebuilt;
    // showing nothing always resets.
    if (item && m_item && item->isSameItem(*m_item))
        return;
    beginResetModel();
    m_item = std::move(item);
    endResetModel();
}

int GalleryStatusModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_item ? 0 : 1;
}

QVariant GalleryStatusModel::data(const QModelIndex& index, int role) const
{
    if (!m_item || index.row() != 0 || role != ItemRole)
        return {};
    return QVariant::fromValue(*m_item);
}

QHash<int, QByteArray> GalleryStatusModel::roleNames() const
{
    return {{ItemRole, "item"}};
}

} // namespace tavlo
