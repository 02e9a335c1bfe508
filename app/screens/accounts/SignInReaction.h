#pragma once

#include "logic/accounts/LoginState.h"

#include <QObject>

namespace tavlo {

namespace SignInOverlays {
Q_NAMESPACE

// What the loading overlay does for a sign-in state: stays as it is, goes,
// or shows one of the three busy texts.
enum class Overlay { Keep, Hide, PreparingSignIn, WaitingForBrowser, FinishingSignIn };
Q_ENUM_NS(Overlay)

// The way out that a busy overlay offers: none, "Taking too long?" (leads to
// the time-out advice) or "Can't sign in?" (leads to the browser advice).
enum class OverlayAction { None, TakingTooLong, CantSignIn };
Q_ENUM_NS(OverlayAction)

// The alert a sign-in state asks for.
enum class Alert { None, ChooseSignInMethod, SignInFailed };
Q_ENUM_NS(Alert)

} // namespace SignInOverlays

// What the account page does for one state of the sign-in: the overlay, an
// alert, whether the login state goes back to idle and whether the finished
// sign-in becomes an account. The first of these wins: signed in, asking
// for the request token, waiting for the browser, asking for the access
// token, the authorisation page to open, a failure; an idle state changes
// nothing.
struct SignInReaction {
    SignInOverlays::Overlay overlay = SignInOverlays::Overlay::Keep;
    SignInOverlays::Alert alert = SignInOverlays::Alert::None;
    bool resetLogin = false;
    bool addAccount = false;

    static SignInReaction to(const LoginState& login);
    // The overlay's way out for a busy overlay; None for the others.
    static SignInOverlays::OverlayAction actionFor(SignInOverlays::Overlay overlay);
    // The overlay's text for a busy overlay; empty for the others.
    static QString textFor(SignInOverlays::Overlay overlay);
    // The way out's button title, which is also the title of the advice it
    // leads to; empty for None.
    static QString titleFor(SignInOverlays::OverlayAction action);

    bool operator==(const SignInReaction&) const = default;
};

} // namespace tavlo
