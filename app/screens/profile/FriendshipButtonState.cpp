/*
 * Turns the signed-in user's relationship with another user into the button's label and action by
 * checking the flags in a fixed order: following first, then blocking, then being followed.
 */
#include "screens/profile/FriendshipButtonState.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

FriendshipButtonState FriendshipButtonState::of(const FriendshipState::Entry& entry)
{
    if (entry.isLoading || !entry.friendship)
        return {AppTexts::commonLoading(), std::nullopt};
    const FollowStatus& source = entry.friendship->relationship.source;
    const bool following = flag(source.following);
    const bool followedBy = flag(source.followedBy);
    // Following outranks blocking, so a user who is both followed and blocked shows Following or
    // Mutual and is offered an unfollow.
    if (following)
        return {followedBy ? AppTexts::profileMutual() : AppTexts::commonFollowing(),
            FriendshipAction::DestroyFriendship};
    if (flag(source.blocking))
        return {AppTexts::profileBlocked(), FriendshipAction::DestroyBlock};
    if (followedBy)
        return {AppTexts::profileFollowsYou(), FriendshipAction::CreateFriendship};
    return {AppTexts::profileFollow(), FriendshipAction::CreateFriendship};
}

bool FriendshipButtonState::isMutual(const Friendship& friendship)
{
    const FollowStatus& source = friendship.relationship.source;
    return flag(source.following) && flag(source.followedBy);
}

bool FriendshipButtonState::isBlocking(const Friendship& friendship)
{
    return flag(friendship.relationship.source.blocking);
}

} // namespace tavlo
