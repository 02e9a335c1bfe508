#pragma once

namespace tavlo {

class PageCatalog;

// Registers the factories of the timeline holders the route table names
// (TimelineCubit, MentionsCubit, PublicTimelineCubit, UserTimelineCubit,
// UserReversedPagedTimelineCubit, PhotoTimelineCubit, FavoritesTimelineCubit,
// UserPagedTimelineCubit, ContextTimelineCubit): each a TimelineCubit over
// its source.
void registerTimelineHolders(PageCatalog& catalog);

} // namespace tavlo
