#pragma once

#include "logic/timeline/StatusListItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// Keeps the reader's place across a pull to refresh: while pending, the
// status that was first before the new page arrived is the row the list
// returns to, so the new statuses lie above it and nothing the reader saw
// moves.
class RefreshAnchor {
public:
    // A page opening on stored items starts anchored on its first one.
    void anchorAt(const std::optional<QString>& statusId);

    // Decides, before a refresh is applied, whether the list goes back to the
    // anchor afterwards. Only a list at its top (at most one pixel below) with
    // the setting on keeps its place; a refresh without new statuses drops an
    // anchor a former refresh set.
    bool prepare(bool keepSetting, double offsetBelowTop, const std::optional<QString>& firstStatusId,
        bool hasNewItems);

    // The row of the anchored status, or 0 without an anchor. An anchor that
    // is no longer in the list (deleted, the list emptied) is dropped.
    int rowIn(const QList<StatusListItem>& items);

    const std::optional<QString>& statusId() const { return m_statusId; }
    bool isPending() const { return m_pending; }

private:
    void clear();

    std::optional<QString> m_statusId;
    bool m_pending = false;
};

} // namespace tavlo
