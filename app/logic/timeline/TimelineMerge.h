#pragma once

#include "data/models/Status.h"
#include "logic/timeline/StatusListItem.h"

#include <QList>
#include <QSet>

#include <optional>

namespace tavlo {

// How fetched pages join a timeline. Statuses are told apart by their
// numeric id: a status fetched again replaces its old item.
class TimelineMerge {
public:
    TimelineMerge() = delete;

    // New items for the statuses that have an id, in page order.
    static QList<StatusListItem> itemsOf(const QList<Status>& statuses);
    static QSet<qint64> rawIdsOf(const QList<StatusListItem>& items);

    // A page of newer statuses in front of the list. A full page may leave a
    // hole before the old items: with gapAfter the hole is marked by a gap
    // item of that status, without it (dropOld) the old items are dropped.
    static QList<StatusListItem> newerPage(const QList<StatusListItem>& list, QList<StatusListItem> newItems,
        std::optional<Status> gapAfter, bool dropOld);
    // A page of older statuses after the list.
    static QList<StatusListItem> olderPage(
        const QList<StatusListItem>& list, const QList<StatusListItem>& newItems);
    // The page of a gap in place of the gap item at index, leaving out what
    // the list shows already, followed by a new gap item when gapAfter is set.
    static QList<StatusListItem> gapPage(const QList<StatusListItem>& list, qsizetype index,
        QList<StatusListItem> newItems, std::optional<Status> gapAfter);
};

} // namespace tavlo
