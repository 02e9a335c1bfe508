/*
 * Lists the posts menu's entries in display order. Only one's own profile with the sort menu on
 * offers the two orders and a divider.
 */
#include "screens/profile/PostsHeaderMenu.h"

namespace tavlo::PostsHeaderMenu {

QList<Entry> entries(bool isSelf, bool sortMenu)
{
    if (!isSelf)
        return {Entry::PostsTheyFollow, Entry::Search, Entry::Refresh};
    if (sortMenu)
        return {
            Entry::Newest, Entry::Oldest, Entry::Divider, Entry::BrowseByPage, Entry::Search, Entry::Refresh};
    return {Entry::BrowseByPage, Entry::Search, Entry::Refresh};
}

} // namespace tavlo::PostsHeaderMenu
