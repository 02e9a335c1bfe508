/*
 * Decides from the pair of operation and paging which loads a source supports; refresh, gap
 * filling and search each need the checks before them to pass.
 */
#include "logic/timeline/TimelineSource.h"

namespace tavlo {

bool TimelineSource::canLoadMore() const
{
    switch (paging) {
    case Paging::ByStatusId:
        // Example: Favorites with ByStatusId paging gives false, since Favorites pages by number.
        return pagingOf(operation) == Paging::ByStatusId;
    case Paging::AnchoredPages:
    case Paging::AnchoredPagesOldestFirst:
        return operation == Operation::UserTimeline;
    case Paging::ByPageNumber:
    case Paging::Whole:
        return pagingOf(operation) == paging;
    }
    return false;
}

bool TimelineSource::canRefresh() const
{
    return paging == Paging::ByStatusId && canLoadMore();
}

bool TimelineSource::canSearch() const
{
    return canRefresh() && (operation == Operation::UserTimeline || operation == Operation::PublicTimeline);
}

} // namespace tavlo
