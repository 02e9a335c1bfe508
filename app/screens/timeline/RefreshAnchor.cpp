/*
 * Holds a pending anchor id, set by anchorAt or prepare, resolved to a row by rowIn and dropped by
 * clear.
 */
#include "screens/timeline/RefreshAnchor.h"

#include <algorithm>

namespace tavlo {

namespace {

// An offset within one pixel still counts as the top.
constexpr double kTopTolerance = 1.0;

} // namespace

void RefreshAnchor::anchorAt(const std::optional<QString>& statusId)
{
    m_statusId = statusId;
    m_pending = true;
}

bool RefreshAnchor::prepare(
    bool keepSetting, double offsetBelowTop, const std::optional<QString>& firstStatusId, bool hasNewItems)
{
    const bool keep = keepSetting && offsetBelowTop <= kTopTolerance;
    if (!keep)
        return false;
    if (hasNewItems) {
        anchorAt(firstStatusId);
        return true;
    }
    // A pending anchor from an earlier refresh is cleared, but the call still returns true. rowIn
    // then gives row 0.
    if (m_pending) {
        clear();
        return true;
    }
    return false;
}

int RefreshAnchor::rowIn(const QList<StatusListItem>& items)
{
    if (!m_pending || !m_statusId)
        return 0;
    const auto found = std::find_if(items.cbegin(), items.cend(),
        [this](const StatusListItem& item) { return !item.isGap() && item.status().id == *m_statusId; });
    if (found == items.cend()) {
        clear();
        return 0;
    }
    return int(found - items.cbegin());
}

void RefreshAnchor::clear()
{
    m_statusId.reset();
    m_pending = false;
}

} // namespace tavlo
