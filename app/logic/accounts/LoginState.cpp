/*
 * Derives the next sign-in state from a fresh LoginState, unlike AccountState, so webLoginUri and
 * error are only what the changes carry.
 */
#include "logic/accounts/LoginState.h"

namespace tavlo {

LoginState LoginState::copyWith(Changes changes) const
{
    LoginState next;
    next.requestingToken = changes.requestingToken.value_or(requestingToken);
    next.webLoginUri = std::move(changes.webLoginUri);
    next.waitingForWebLogin = changes.waitingForWebLogin.value_or(waitingForWebLogin);
    next.requestingAccessToken = changes.requestingAccessToken.value_or(requestingAccessToken);
    // A change can replace credentials and profile but never clear them; only a new LoginState
    // drops them.
    next.credentials = changes.credentials ? std::move(changes.credentials) : credentials;
    next.userProfile = changes.userProfile ? std::move(changes.userProfile) : userProfile;
    next.error = std::move(changes.error);
    return next;
}

QVariant LoginState::userProfileValue() const
{
    return userProfile ? QVariant::fromValue(*userProfile) : QVariant();
}

} // namespace tavlo
