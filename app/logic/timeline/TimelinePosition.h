#pragma once

#include "logic/timeline/TimelineSource.h"

#include <QString>

#include <optional>

namespace tavlo {

// How far a timeline that pages by number has come. Timelines that page by
// status id need none: their list says where they stand.
struct TimelinePosition {
    // The page the next load asks for.
    int page = 1;
    // The newest status of the first visit, where every anchored page ends.
    std::optional<QString> anchorId {};
    // The user's status count when the anchor was taken.
    std::optional<qint64> totalStatuses {};
    // Oldest first, once past the first page: the page of the statuses posted
    // since the anchor that the next load asks for.
    std::optional<int> laterPage {};

    static TimelinePosition startOf(const TimelineSource& source)
    {
        return {.page = source.startPage, .totalStatuses = source.totalStatuses};
    }
};

} // namespace tavlo
