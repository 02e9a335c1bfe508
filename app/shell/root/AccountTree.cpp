/*
 * Moves each part handed in through Parts into the tree, which then owns it; the cubit headers are
 * included so the owning pointers see complete types.
 */
#include "shell/root/AccountTree.h"

#include "logic/favorite/FavoriteCubit.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/search/SearchCubit.h"

namespace tavlo {

AccountTree::AccountTree(QString key, Parts parts, QObject* parent)
    : QObject(parent)
    , m_key(std::move(key))
    , m_favorites(std::move(parts.favorites))
    , m_messages(std::move(parts.messages))
    , m_search(std::move(parts.search))
    , m_friendship(std::move(parts.friendship))
    , m_router(std::move(parts.router))
    , m_pageCache(std::move(parts.pageCache))
    , m_shell(std::move(parts.shell))
{
}

// Defined here, where the cubit types are complete, so each unique_ptr can delete its part;
// members are destroyed in reverse declaration order.
AccountTree::~AccountTree() = default;

} // namespace tavlo
