#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// Where a timeline's statuses come from and how it pages through them.
// Written with designated initializers; the paging follows from the
// operation unless a user timeline is read by page number:
//   {.operation = TimelineSource::Operation::Mentions, .userId = id}
//   {.operation = TimelineSource::Operation::UserTimeline,
//    .paging = TimelineSource::Paging::AnchoredPages, .userId = id, .startPage = 3}
struct TimelineSource {
    enum class Operation {
        // The statuses userId follows.
        HomeTimeline,
        Mentions,
        PhotoTimeline,
        // A user's statuses, or a search within them when a query is set.
        UserTimeline,
        // All public statuses, or a search of them when a query is set.
        PublicTimeline,
        Favorites,
        // The conversation around statusId, joined with the one around
        // inReplyToStatusId when that is set.
        Context,
    };

    enum class Paging {
        // Newer statuses since the first one shown, older ones before the
        // last one, and the statuses between two ids to fill a gap.
        ByStatusId,
        // Older pages by number from 1; there is nothing newer.
        ByPageNumber,
        // Pages by number from startPage, all anchored at the newest status of
        // the first visit, so page numbers stay while the user keeps posting.
        AnchoredPages,
        // The anchored pages from the last back to the first, each oldest
        // first, then the statuses posted since. Paging never ends.
        AnchoredPagesOldestFirst,
        // Everything there is, in one load.
        Whole,
    };

    static constexpr Paging pagingOf(Operation operation)
    {
        switch (operation) {
        case Operation::Favorites:
            return Paging::ByPageNumber;
        case Operation::Context:
            return Paging::Whole;
        default:
            return Paging::ByStatusId;
        }
    }

    Operation operation = Operation::HomeTimeline;
    Paging paging = pagingOf(operation);
    QString userId {};
    QString statusId {};
    QString inReplyToStatusId {};
    std::optional<QString> query {};
    int startPage = 1;
    // The user's status count where it is known before the first load (the
    // profile a page of anchored pages was opened with).
    std::optional<qint64> totalStatuses {};

    // A pair of operation and paging that the service cannot serve has none
    // of these.
    bool canLoadMore() const;
    bool canRefresh() const;
    bool canFillGaps() const { return canRefresh(); }
    bool canSearch() const;
};

} // namespace tavlo
