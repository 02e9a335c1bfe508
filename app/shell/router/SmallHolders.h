#pragma once

namespace tavlo {

class PageCatalog;

// Registers the factories of the other holders the route table names:
// ProfileCubit, the user lists (FollowingCubit, FollowersCubit, BlockingCubit,
// FollowRequestCubit, SearchUserCubit), ComposeCubit, and the shell's
// FavoriteCubit, SearchCubit and MessageCubit.
void registerSmallHolders(PageCatalog& catalog);

} // namespace tavlo
