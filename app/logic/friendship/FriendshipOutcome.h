#pragma once

#include "core/errors/Failure.h"
#include "data/models/Friendship.h"
#include "logic/friendship/FriendshipAction.h"

#include <optional>

namespace tavlo {

// How a friendship operation ended: the relationship as last known, and the
// failure, if any, with the action whose call failed.
struct FriendshipOutcome {
    std::optional<Friendship> friendship;
    std::optional<Failure> failure;
    // Absent when nothing failed or the failure is that of reading the
    // relationship.
    std::optional<FriendshipAction> failedAction;

    // The service refuses a follow of a protected account with 403 and sends
    // the account a follow request instead. Any other 403 is a refusal.
    bool isFollowRequestSent() const
    {
        return failedAction == FriendshipAction::CreateFriendship && failure && failure->httpStatus == 403;
    }
};

} // namespace tavlo
