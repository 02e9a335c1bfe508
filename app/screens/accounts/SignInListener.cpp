#include "screens/accounts/SignInListener.h"

#include "common/ServiceHosts.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "logic/accounts/AccountCubit.h"

namespace tavlo {

namespace {

using SignInOverlays::Alert;
using SignInOverlays::Overlay;

// Two login states with the same key call for the same reaction.
QString keyOf(const LoginState& login)
{
    return QStringList {QString::number(login.requestingToken), QString::number(login.waitingForWebLogin),
        QString::number(login.requestingAccessToken), login.webLoginUriValue().toString(),
        login.error ? login.error->message + u'\n' + login.error->detail : QString(),
        QString::number(login.credentials.has_value()),
        login.userProfile ? login.userProfile->uniqueId : QString()}
        .join(u'\x1f');
}

// The site the sign-in pages open on: the configured web base URL's host.
QString webHost()
{
    return serviceWebBaseUrl().host();
}

} // namespace

SignInListener::SignInListener(QObject* parent)
    : QObject(parent)
    , m_lastLogin(keyOf(LoginState()))
{
}

SignInListener::~SignInListener() = default;

void SignInListener::setAccounts(AccountCubit* accounts)
{
    if (m_accounts == accounts)
        return;
    disconnect(m_connection);
    m_accounts = accounts;
    if (accounts)
        m_connection = connect(accounts, &AccountCubit::stateChanged, this, &SignInListener::follow);
    emit accountsChanged();
    follow();
}

void SignInListener::follow()
{
    if (m_accounts)
        react(m_accounts->state().loginState);
}

void SignInListener::react(const LoginState& login)
{
    const QString key = keyOf(login);
    if (key == m_lastLogin)
        return;
    m_lastLogin = key;
    const SignInReaction reaction = SignInReaction::to(login);
    // Taken before the reset below clears them.
    const QUrl page = login.webLoginUriValue();
    const QString error = login.errorText();

    if (reaction.overlay == Overlay::Hide)
        emit overlayHidden();
    else if (reaction.overlay != Overlay::Keep)
        emit overlayShown(
            SignInReaction::textFor(reaction.overlay), SignInReaction::actionFor(reaction.overlay));
    // The holder takes the finished sign-in before the reset forgets it.
    if (reaction.addAccount && m_accounts)
        m_accounts->addSignedInAccount();
    if (reaction.resetLogin && m_accounts)
        m_accounts->resetLogin();
    switch (reaction.alert) {
    case Alert::ChooseSignInMethod:
        emit signInMethodAsked(page);
        break;
    case Alert::SignInFailed:
        emit signInFailed(AppTexts::signInFailedMessage(error));
        break;
    case Alert::None:
        break;
    }
}

void SignInListener::handleWebLogin(const QUrl& callback)
{
    logger().debug(QStringLiteral("WebLoginEvent uri ") + callback.path());
    if (m_accounts)
        m_accounts->finishWebLogin(callback);
}

void SignInListener::giveUp()
{
    if (m_accounts)
        m_accounts->resetLogin();
}

QString SignInListener::chooseSignInMethodMessage() const
{
    return AppTexts::signInChooseMethodMessage(webHost());
}

QString SignInListener::authorizeOnWebText() const
{
    return AppTexts::signInAuthorizeOnWeb(webHost());
}

QString SignInListener::signInOnWebText() const
{
    return AppTexts::signInOnWeb(webHost());
}

} // namespace tavlo
