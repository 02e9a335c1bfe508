#pragma once

#include "logic/accounts/LoginState.h"
#include "screens/accounts/SignInReaction.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/dialogs/AlertButtonType.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavlo {

class AccountCubit;

// The account page's side of a sign-in: it follows the login state of the
// account holder and says what the page shows (the loading overlay and its
// way out, the choice of sign-in method, the advice after giving up, the
// failure as its notice decides), with every button's effect; turns a
// finished sign-in into a selected account and returns the login state to
// idle after each outcome. It reacts once per change of the login state,
// never to other changes of the account state.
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

signals:
    void accountsChanged();
    // Shows the loading overlay, or gives the one shown this text and these
    // buttons (AlertButtonItem objects).
    void overlayShown(const QString& text, const QVariantList& actions);
    void overlayHidden();
    // An alert with its buttons (AlertButtonItem objects): the choice of
    // sign-in method, or advice after the user gave up waiting.
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);
    // A failed sign-in, as its notice decides.
    void noticeShown(const tavlo::FailureNotice& notice);
    // The user chose to sign in with name and password.
    void appLoginAsked();

private:
    // An overlay's way out: the sign-in in progress is dropped.
    void giveUp();
    void follow();
    void react(const LoginState& login);
    QVariantList overlayActions(SignInOverlays::OverlayAction action);
    void showAdvice(const QString& title, const QString& message);
    void askForSignInMethod(const QUrl& authorizationPage);
    // A button whose press runs `effect`, for one alert or overlay.
    QVariant button(const QString& title, AlertButtonType::Type type, std::function<void()> effect);

    QPointer<AccountCubit> m_accounts;
    QMetaObject::Connection m_connection;
    // The last login state reacted to, in the terms that matter to the page.
    QString m_lastLogin;
};

} // namespace tavlo
