/*
 * Maps one login state to what the account page does, and gives each busy overlay its text, its
 * way out and that way out's title. `to` checks the state's flags in a fixed order and returns at
 * the first that holds. The other three are plain lookups on the enums, giving empty or None for
 * Keep, Hide and None.
 */
#include "screens/accounts/SignInReaction.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

using SignInOverlays::Alert;
using SignInOverlays::Overlay;
using SignInOverlays::OverlayAction;

SignInReaction SignInReaction::to(const LoginState& login)
{
    // Checked first, so whatever else the state holds, a finished sign-in hides the overlay,
    // resets the login and adds the account.
    if (login.signedIn())
        return {.overlay = Overlay::Hide, .resetLogin = true, .addAccount = true};
    if (login.requestingToken)
        return {.overlay = Overlay::PreparingSignIn};
    if (login.waitingForWebLogin)
        return {.overlay = Overlay::WaitingForBrowser};
    if (login.requestingAccessToken)
        return {.overlay = Overlay::FinishingSignIn};
    // Reached only when no request is in flight: the authorisation page is known, so the overlay
    // goes and the user picks how to sign in.
    if (login.webLoginUri)
        return {.overlay = Overlay::Hide, .alert = Alert::ChooseSignInMethod};
    // Unlike the choice of method, a failure also asks for the login to go back to idle.
    if (login.error)
        return {.overlay = Overlay::Hide, .alert = Alert::SignInFailed, .resetLogin = true};
    // An idle state: overlay Keep, no alert, both flags false.
    return {};
}

OverlayAction SignInReaction::actionFor(Overlay overlay)
{
    // Keep and Hide fall through to None, like any overlay that is not busy.
    switch (overlay) {
    case Overlay::PreparingSignIn:
    case Overlay::FinishingSignIn:
        return OverlayAction::TakingTooLong;
    case Overlay::WaitingForBrowser:
        return OverlayAction::CantSignIn;
    case Overlay::Keep:
    case Overlay::Hide:
        break;
    }
    return OverlayAction::None;
}

QString SignInReaction::textFor(Overlay overlay)
{
    switch (overlay) {
    case Overlay::PreparingSignIn:
        return AppTexts::signInPreparing();
    case Overlay::WaitingForBrowser:
        return AppTexts::signInWaitingForBrowser();
    case Overlay::FinishingSignIn:
        return AppTexts::signInFinishing();
    case Overlay::Keep:
    case Overlay::Hide:
        break;
    }
    return {};
}

QString SignInReaction::titleFor(OverlayAction action)
{
    switch (action) {
    case OverlayAction::TakingTooLong:
        return AppTexts::signInTakingTooLong();
    case OverlayAction::CantSignIn:
        return AppTexts::signInCantSignIn();
    case OverlayAction::None:
        break;
    }
    return {};
}

} // namespace tavlo
