#pragma once

#include "logic/friendship/FriendshipAction.h"
#include "logic/friendship/FriendshipState.h"

#include <QString>

#include <optional>

namespace tavlo {

// What the relationship button says and does for the signed-in user's
// relationship with another user.
struct FriendshipButtonState {
    QString label;
    // None while the relationship is loading or not known yet.
    std::optional<FriendshipAction> action;

    static FriendshipButtonState of(const FriendshipState::Entry& entry);

    // The service writes each flag as text: "true" is true, anything else
    // (an absent flag included) false.
    static bool flag(const std::optional<QString>& text) { return text == u"true"; }
    static bool isMutual(const Friendship& friendship);
    static bool isBlocking(const Friendship& friendship);

    bool operator==(const FriendshipButtonState&) const = default;
};

} // namespace tavlo
