/*
 * Builds a timeline's next list from the current one and a fetched page. Each function works only
 * on its arguments, matching statuses by their numeric rawId, so the caller decides where a page
 * goes: in front, at the end, or in a gap's place.
 */
#include "logic/timeline/TimelineMerge.h"

namespace tavlo {

QList<StatusListItem> TimelineMerge::itemsOf(const QList<Status>& statuses)
{
    QList<StatusListItem> items;
    items.reserve(statuses.size());
    for (const Status& status : statuses) {
        // Statuses with a null id are skipped, so the result can be shorter than the page: three
        // statuses, one with a null id, give two items.
        if (!status.id.isNull())
            items.append(StatusListItem(status));
    }
    return items;
}

QSet<qint64> TimelineMerge::rawIdsOf(const QList<StatusListItem>& items)
{
    QSet<qint64> ids;
    ids.reserve(items.size());
    for (const StatusListItem& item : items)
        ids.insert(item.status().rawId);
    return ids;
}

QList<StatusListItem> TimelineMerge::newerPage(const QList<StatusListItem>& list,
    QList<StatusListItem> newItems, std::optional<Status> gapAfter, bool dropOld)
{
    // The old list is discarded and the new page stands alone.
    if (dropOld)
        return newItems;
    const QSet<qint64> newIds = rawIdsOf(newItems);
    // The order is new items, then the optional gap item, then the old items that were not fetched
    // again. For example, list [5,4,3] and page [7,6,5] with no gap give [7,6,5,4,3], and the
    // fresh 5 replaces the old one.
    QList<StatusListItem> merged = std::move(newItems);
    merged.reserve(merged.size() + 1 + list.size());
    if (gapAfter)
        merged.append(StatusListItem(std::move(*gapAfter), true));
    for (const StatusListItem& item : list) {
        if (!newIds.contains(item.status().rawId))
            merged.append(item);
    }
    return merged;
}

QList<StatusListItem> TimelineMerge::olderPage(
    const QList<StatusListItem>& list, const QList<StatusListItem>& newItems)
{
    const QSet<qint64> newIds = rawIdsOf(newItems);
    QList<StatusListItem> merged;
    merged.reserve(list.size() + newItems.size());
    // Old copies of refetched statuses are removed here too, and their fresh copies land at the
    // end with the page.
    for (const StatusListItem& item : list) {
        if (!newIds.contains(item.status().rawId))
            merged.append(item);
    }
    merged.append(newItems);
    return merged;
}

QList<StatusListItem> TimelineMerge::gapPage(const QList<StatusListItem>& list, qsizetype index,
    QList<StatusListItem> newItems, std::optional<Status> gapAfter)
{
    QList<StatusListItem> rest = list;
    // The gap item is removed before the ids are collected, so its own status stays out of
    // shownIds and the page may bring it back as a real item.
    rest.removeAt(index);
    const QSet<qint64> shownIds = rawIdsOf(rest);
    newItems.removeIf([&](const StatusListItem& item) { return shownIds.contains(item.status().rawId); });
    // index must lie within the list. After the removal, first(index) is everything before the gap
    // and sliced(index) everything after it.
    QList<StatusListItem> merged = rest.first(index);
    merged.reserve(rest.size() + newItems.size() + 1);
    merged.append(std::move(newItems));
    if (gapAfter)
        merged.append(StatusListItem(std::move(*gapAfter), true));
    merged.append(rest.sliced(index));
    return merged;
}

} // namespace tavlo
