#pragma once

#include <QObject>

namespace tavlo {

namespace FriendshipActions {
Q_NAMESPACE

// What the user does to their relationship with another user.
enum class FriendshipAction { CreateFriendship, DestroyFriendship, CreateBlock, DestroyBlock };
Q_ENUM_NS(FriendshipAction)

} // namespace FriendshipActions

using FriendshipActions::FriendshipAction;

} // namespace tavlo
