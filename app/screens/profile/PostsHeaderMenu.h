#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The menu of a profile's posts section: what it offers depends on whose
// profile it is and, on one's own, on the "self-posts-sort-menu" setting.
namespace PostsHeaderMenu {
Q_NAMESPACE
QML_NAMED_ELEMENT(PostsHeaderMenu)

enum class Entry { Newest, Oldest, Divider, PostsTheyFollow, BrowseByPage, Search, Refresh };
Q_ENUM_NS(Entry)

QList<Entry> entries(bool isSelf, bool sortMenu);
// Whether the menu's button shows the posts order instead of "More options".
inline bool showsOrder(bool isSelf, bool sortMenu)
{
    return isSelf && sortMenu;
}

} // namespace PostsHeaderMenu
} // namespace tavlo
