#pragma once

#include "logic/accounts/LoginState.h"
#include "screens/accounts/SignInReaction.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class AccountCubit;

// The account page's side of a sign-in: it follows the login state of the
// account holder and says what the page shows (the loading overlay, the
// choice of sign-in method, the failure), turns a finished sign-in into a
// selected account and returns the login state to idle after each outcome.
// It reacts once per change of the login state, never to other changes of
// the account state.
class SignInListener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)

public:
    explicit SignInListener(QObject* parent = nullptr);
    ~SignInListener() override;

    AccountCubit* accounts() const { return m_accounts; }
    void setAccounts(AccountCubit* accounts);

    // The browser came back: logs the callback's path (its query carries
    // the request token and the verifier) and finishes the sign-in.
    Q_INVOKABLE void handleWebLogin(const QUrl& callback);
    // An overlay's way out: the sign-in in progress is dropped.
    Q_INVOKABLE void giveUp();

    // "You can go to fanfou.com to sign in, …".
    Q_INVOKABLE QString chooseSignInMethodMessage() const;
    // "Authorize on fanfou.com".
    Q_INVOKABLE QString authorizeOnWebText() const;
    // "Sign in on fanfou.com".
    Q_INVOKABLE QString signInOnWebText() const;

signals:
    void accountsChanged();
    // Shows the loading overlay, or gives the one shown this text and action.
    void overlayShown(const QString& text, tavlo::SignInOverlays::OverlayAction action);
    void overlayHidden();
    // Asks how to sign in; the browser way opens this page.
    void signInMethodAsked(const QUrl& authorizationPage);
    void signInFailed(const QString& message);

private:
    void follow();
    void react(const LoginState& login);

    QPointer<AccountCubit> m_accounts;
    QMetaObject::Connection m_connection;
    // The last login state reacted to, in the terms that matter to the page.
    QString m_lastLogin;
};

} // namespace tavlo
