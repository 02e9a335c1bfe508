/*
 * Turns the account cubit's login state into overlay, alert and notice signals for the sign-in
 * screens. Every state change goes through follow() to react(), which acts only when the state's
 * key differs from the last one. react() asks SignInReaction what to do. It then shows or hides
 * the overlay, lets the cubit add a finished account before resetting the login, and raises at
 * most one alert. Alert buttons are AlertButtonItem objects whose triggered signal runs a lambda.
 * Their effects call back into the cubit: web login, reset or the in-app sign-in request.
 */
#include "screens/accounts/SignInListener.h"

#include "common/ServiceHosts.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "logic/accounts/AccountCubit.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

namespace tavlo {

namespace {

using SignInOverlays::Alert;
using SignInOverlays::Overlay;
using SignInOverlays::OverlayAction;

// Two login states with the same key call for the same reaction.
QString keyOf(const LoginState& login)
{
    // The fields are joined with the 0x1f unit separator, which is unlikely to appear inside them.
    // A change in any listed field, including the error's message or detail, therefore gives a new
    // key.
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
    std::optional<Failure> failure = login.error;

    // Hide emits overlayHidden and Keep emits nothing. Any other overlay is shown with its text
    // and at most one action button.
    if (reaction.overlay == Overlay::Hide)
        emit overlayHidden();
    else if (reaction.overlay != Overlay::Keep)
        emit overlayShown(SignInReaction::textFor(reaction.overlay),
            overlayActions(SignInReaction::actionFor(reaction.overlay)));
    // The holder takes the finished sign-in before the reset forgets it.
    if (reaction.addAccount && m_accounts)
        m_accounts->addSignedInAccount();
    // The page and failure above were copied first, because the reset may clear them from the
    // state.
    if (reaction.resetLogin && m_accounts)
        m_accounts->resetLogin();
    switch (reaction.alert) {
    case Alert::ChooseSignInMethod:
        askForSignInMethod(page);
        break;
    case Alert::SignInFailed:
        // The failure's message is wrapped in the sign-in wording before the notice is decided;
        // without a failure, no notice appears.
        if (failure) {
            failure->message = AppTexts::signInFailedMessage(failure->message);
            emit noticeShown(FailureNotice::decide(*failure,
                {.origin = FailureSituation::Origin::WaitedAction, .title = AppTexts::signInFailed()}));
        }
        break;
    case Alert::None:
        break;
    }
}

QVariant SignInListener::button(
    const QString& title, AlertButtonType::Type type, std::function<void()> effect)
{
    // Each call creates a new item parented to the listener, so the items live until the listener
    // is destroyed.
    auto* item = new AlertButtonItem(title, type, this);
    connect(item, &AlertButtonItem::triggered, this, std::move(effect));
    return QVariant::fromValue<QObject*>(item);
}

QVariantList SignInListener::overlayActions(OverlayAction action)
{
    if (action == OverlayAction::None)
        return {};
    const QString title = SignInReaction::titleFor(action);
    const QString advice = action == OverlayAction::TakingTooLong ? AppTexts::signInTimeoutMessage()
                                                                  : AppTexts::signInCantSignInMessage();
    // The overlay's single button abandons the sign-in, then explains it. The advice depends on
    // the action: taking too long gives a timeout message, and anything else a cannot-sign-in
    // message.
    return {button(title, AlertButtonType::Normal, [this, title, advice] {
        giveUp();
        showAdvice(title, advice);
    })};
}

void SignInListener::showAdvice(const QString& title, const QString& message)
{
    emit alertShown(title, message,
        {button(AppTexts::signInInsideTavlo(), AlertButtonType::Primary, [this] { emit appLoginAsked(); }),
            button(AppTexts::commonOk(), AlertButtonType::Normal, [] {})});
}

void SignInListener::askForSignInMethod(const QUrl& authorizationPage)
{
    // Offers three buttons: the in-app sign-in, authorizing on the web host, or cancelling, which
    // resets the login.
    emit alertShown(AppTexts::signInChooseMethod(), AppTexts::signInChooseMethodMessage(webHost()),
        {button(AppTexts::signInInsideTavlo(), AlertButtonType::Primary, [this] { emit appLoginAsked(); }),
            button(AppTexts::signInAuthorizeOnWeb(webHost()), AlertButtonType::Normal,
                [this, authorizationPage] {
                    // The cubit is checked when the button is tapped, not when the alert is built.
                    if (m_accounts)
                        m_accounts->openWebLoginPage(authorizationPage);
                }),
            button(AppTexts::commonCancel(), AlertButtonType::Normal, [this] { giveUp(); })});
}

void SignInListener::handleWebLogin(const QUrl& callback)
{
    // Only the callback's path is logged, not its query.
    logger().debug(QStringLiteral("WebLoginEvent uri ") + callback.path());
    if (m_accounts)
        m_accounts->finishWebLogin(callback);
}

void SignInListener::giveUp()
{
    if (m_accounts)
        m_accounts->resetLogin();
}

} // namespace tavlo
