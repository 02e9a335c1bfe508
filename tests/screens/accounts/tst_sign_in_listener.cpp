/*
 * Checks the accounts screen's sign-in flow: the pure table that maps a login state to a reaction,
 * the form's submit rule, and the listener's overlays, alerts and notices as an account cubit
 * drives a fake service. init builds a fresh AccountScreenWorld for every test and binds the
 * listener to that world's accounts before the test body runs. cleanup resets the listener before
 * the world it points into. Signal spies on the listener record what the user would see. The fake
 * service's recorded requests and the logger's recent events show what was sent and what was
 * written down.
 */
#include "AccountScreenWorld.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "screens/accounts/AppLoginForm.h"
#include "screens/accounts/SignInListener.h"
#include "screens/accounts/SignInReaction.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;
using SignInOverlays::Alert;
using SignInOverlays::Overlay;
using SignInOverlays::OverlayAction;

namespace {

// Form-encoded access-token answer that the fake service returns for a successful token exchange;
// three tests use it.
const char* kAccessAnswer = "oauth_token=test-access-token&oauth_token_secret=test-access-secret";

// Applies designated-field changes to a default login state, so each table row names only the
// fields it sets.
LoginState login(LoginState::Changes changes)
{
    return LoginState().copyWith(std::move(changes));
}

// The button of an alert or overlay with this title; null without one.
AlertButtonItem* buttonTitled(const QVariantList& actions, const QString& title)
{
    for (const QVariant& action : actions) {
        // An entry that is not an AlertButtonItem casts to null and is skipped.
        auto* button = qobject_cast<AlertButtonItem*>(action.value<QObject*>());
        if (button && button->title() == title)
            return button;
    }
    return nullptr;
}

// Titles of all actions in order; unlike buttonTitled, it takes each entry to be an
// AlertButtonItem.
QStringList titlesOf(const QVariantList& actions)
{
    QStringList titles;
    for (const QVariant& action : actions)
        titles << qobject_cast<AlertButtonItem*>(action.value<QObject*>())->title();
    return titles;
}

// True when any recent log event, with its lines joined by newlines, contains the text; the tests
// use it to show that passwords, verifiers and tokens stay out of the log.
bool logMentions(const QString& text)
{
    const auto events = logger().recentEvents();
    return std::any_of(events.begin(), events.end(),
        [&](const OutputEvent& event) { return event.lines.join(u'\n').contains(text); });
}

} // namespace

class SignInListenerTest : public QObject {
    Q_OBJECT

private:
    // Owns the world; m_world and m_accounts below are borrowed from it and are valid only until
    // cleanup.
    std::unique_ptr<AccountScreenWorld> m_screen;
    WidgetFeedWorld* m_world = nullptr;
    AccountCubit* m_accounts = nullptr;
    std::unique_ptr<SignInListener> m_listener;

private slots:
    // Runs before each test function, so answers, spies and account state never carry over between
    // tests.
    void init()
    {
        m_screen = std::make_unique<AccountScreenWorld>();
        m_world = m_screen->world.get();
        m_accounts = m_screen->accounts.get();
        m_listener = std::make_unique<SignInListener>();
        m_listener->setAccounts(m_accounts);
    }

    void cleanup()
    {
        // The listener goes first because it holds a pointer to accounts owned by m_screen.
        m_listener.reset();
        m_screen.reset();
    }

    void reactionTable_data()
    {
        QTest::addColumn<LoginState>("login");
        QTest::addColumn<SignInReaction>("reaction");
        QTest::addColumn<OverlayAction>("action");

        const Credentials token {"t", "s"};
        UserProfile profile;
        profile.uniqueId = "~u";
        const Failure failure = Failure::withMessage(Failure::Kind::Http, "offline", "detail");
        const QUrl page("https://fanfou.com/oauth/authorize?oauth_token=t");

        // Each row gives a login state, the reaction it must produce and the action its overlay
        // offers; an idle default state produces a default reaction and no action.
        QTest::newRow("idle changes nothing") << LoginState() << SignInReaction() << OverlayAction::None;
        QTest::newRow("request token: preparing")
            << login({.requestingToken = true}) << SignInReaction {.overlay = Overlay::PreparingSignIn}
            << OverlayAction::TakingTooLong;
        QTest::newRow("browser: waiting")
            << login({.waitingForWebLogin = true}) << SignInReaction {.overlay = Overlay::WaitingForBrowser}
            << OverlayAction::CantSignIn;
        QTest::newRow("access token: finishing")
            << login({.requestingAccessToken = true}) << SignInReaction {.overlay = Overlay::FinishingSignIn}
            << OverlayAction::TakingTooLong;
        QTest::newRow("authorisation page: choose a method")
            << login({.webLoginUri = page})
            << SignInReaction {.overlay = Overlay::Hide, .alert = Alert::ChooseSignInMethod}
            << OverlayAction::None;
        QTest::newRow("failure: alert and reset")
            << login({.error = failure})
            << SignInReaction {.overlay = Overlay::Hide, .alert = Alert::SignInFailed, .resetLogin = true}
            << OverlayAction::None;
        QTest::newRow("signed in: add, then reset")
            << login({.credentials = token, .userProfile = profile})
            << SignInReaction {.overlay = Overlay::Hide, .resetLogin = true, .addAccount = true}
            << OverlayAction::None;
        // The precedence rows that follow: signed in beats a failure, a busy flag beats a page
        // that is still set, and a page beats a failure.
        QTest::newRow("signed in wins over an old failure")
            << login({.credentials = token, .userProfile = profile, .error = failure})
            << SignInReaction {.overlay = Overlay::Hide, .resetLogin = true, .addAccount = true}
            << OverlayAction::None;
        // Credentials alone do not make a login signed in; it also needs a profile, so the busy
        // flag still picks the FinishingSignIn overlay.
        QTest::newRow("credentials without a profile are not signed in")
            << login({.requestingAccessToken = true, .credentials = token})
            << SignInReaction {.overlay = Overlay::FinishingSignIn} << OverlayAction::TakingTooLong;
        QTest::newRow("busy wins over a page still set")
            << login({.requestingToken = true, .webLoginUri = page})
            << SignInReaction {.overlay = Overlay::PreparingSignIn} << OverlayAction::TakingTooLong;
        QTest::newRow("a page wins over a failure")
            << login({.webLoginUri = page, .error = failure})
            << SignInReaction {.overlay = Overlay::Hide, .alert = Alert::ChooseSignInMethod}
            << OverlayAction::None;
    }

    void reactionTable()
    {
        QFETCH(LoginState, login);
        QFETCH(SignInReaction, reaction);
        QFETCH(OverlayAction, action);
        // The fields are compared one by one, so a failure names the field that differs.
        const SignInReaction got = SignInReaction::to(login);
        QCOMPARE(got.overlay, reaction.overlay);
        QCOMPARE(got.alert, reaction.alert);
        QCOMPARE(got.resetLogin, reaction.resetLogin);
        QCOMPARE(got.addAccount, reaction.addAccount);
        QCOMPARE(SignInReaction::actionFor(got.overlay), action);
        // An overlay has text exactly when it offers an action, and every action except None has a
        // title; Hide, for example, maps to None with empty text.
        QCOMPARE(SignInReaction::textFor(got.overlay).isEmpty(), action == OverlayAction::None);
        QCOMPARE(SignInReaction::titleFor(action).isEmpty(), action == OverlayAction::None);
    }

    void submitNeedsMoreThanSpaces_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both filled") << "someone"
                                     << "secret" << true;
        // canSubmit judges emptiness after trimming whitespace: " someone " counts as filled, and
        // a password of two spaces and a tab does not.
        QTest::newRow("spaces around count as filled") << " someone "
                                                       << " secret " << true;
        QTest::newRow("empty name") << ""
                                    << "secret" << false;
        QTest::newRow("name of spaces") << "   "
                                        << "secret" << false;
        QTest::newRow("password of spaces") << "someone"
                                            << "  \t" << false;
        QTest::newRow("empty password") << "someone"
                                        << "" << false;
    }

    void submitNeedsMoreThanSpaces()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        QCOMPARE(AppLoginForm::canSubmit(userName, password), enabled);
    }

    // With the secure store locked, the account list can't be read, so the form refuses and sends
    // nothing; unlocking clears the refusal, and the same submit then reaches the token endpoint.
    void theFormSaysWhyItRefusesWhileTheListIsUnreadable()
    {
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        m_world->secureStore->locked = true;
        // Read again as at a start with the keyring locked.
        awaitTask(m_accounts->init());
        AppLoginForm form;
        // The spy is connected before setAccounts, so the refusal that appears on binding is
        // counted.
        QSignalSpy refusals(&form, &AppLoginForm::refusalChanged);
        form.setAccounts(m_accounts);
        QCOMPARE(form.refusal(), AppTexts::signInListUnreadable());
        QVERIFY(!form.submit("someone", "secret"));
        QVERIFY(m_world->service.requestsTo("/oauth/access_token").isEmpty());

        m_screen->keyringLock.lockChanged(false);
        // QTRY spins the event loop until the refusal clears, giving the reread after unlocking
        // time to finish.
        QTRY_VERIFY(form.refusal().isEmpty());
        // Two changes: the refusal appearing when the form was bound, and clearing after the
        // unlock.
        QCOMPARE(refusals.count(), 2);
        QVERIFY(form.submit("someone", "secret"));
        QTRY_VERIFY(!m_world->service.requestsTo("/oauth/access_token").isEmpty());
    }

    void passwordSignInEndsSelectedAndIdleWithoutLoggingThePassword()
    {
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        QSignalSpy shown(m_listener.get(), &SignInListener::overlayShown);
        QSignalSpy hidden(m_listener.get(), &SignInListener::overlayHidden);
        QSignalSpy failed(m_listener.get(), &SignInListener::noticeShown);
        AppLoginForm form;
        // Bound through the Qt property "accounts" rather than setAccounts, which exercises the
        // property path as well.
        form.setProperty("accounts", QVariant::fromValue(m_accounts));

        // The spaces around both fields are trimmed before sending; the request below carries the
        // bare password.
        QVERIFY(form.submit(" someone ", " pass-word-4711 "));
        QTRY_COMPARE(m_accounts->state().selectedAccountId(), QStringLiteral("~tT5aLvO1tst"));
        // Exactly one overlay, the finishing one, then one hide and no failure notice.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), SignInReaction::textFor(Overlay::FinishingSignIn));
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(failed.count(), 0);
        const LoginState& login = m_accounts->state().loginState;
        // Once the account has been added, the login state is reset: not signed in, not busy and
        // not failed.
        QVERIFY(!login.signedIn() && !login.requestingAccessToken && !login.error);
        QCOMPARE(
            m_world->service.requestsTo("/oauth/access_token").value(0).oauthParameter("x_auth_password"),
            QStringLiteral("pass-word-4711"));
        // The password reached the request parameter but not the log.
        QVERIFY(!logMentions("pass-word-4711"));
    }

    void failedSignInAlertsOnceAndGoesBackToIdle()
    {
        // A 401 answer makes the access-token exchange fail.
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(401, "Invalid password"));
        QSignalSpy failed(m_listener.get(), &SignInListener::noticeShown);
        QSignalSpy hidden(m_listener.get(), &SignInListener::overlayHidden);

        m_accounts->signIn("someone", "wrong-pass-0815");
        QTRY_COMPARE(failed.count(), 1);
        const auto notice = failed.at(0).at(0).value<FailureNotice>();
        // The user waited on it behind the overlay: an alert, not a toast.
        QCOMPARE(notice.form, FailureNotice::Form::Alert);
        QCOMPARE(notice.title, QStringLiteral("Sign-in failed"));
        QVERIFY(notice.text.startsWith("Please try again\n"));
        QCOMPARE(hidden.count(), 1);
        // The failure was cleared after the alert, and no account was added.
        QVERIFY(!m_accounts->state().loginState.error);
        QVERIFY(m_accounts->state().accounts.isEmpty());
        QVERIFY(!logMentions("wrong-pass-0815"));

        // Later changes of the account state ask nothing again.
        m_accounts->forceReload();
        QCOMPARE(failed.count(), 1);
    }

    void browserSignInAsksForTheMethodOnceAndOpensThePage()
    {
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        QSignalSpy asked(m_listener.get(), &SignInListener::alertShown);
        QSignalSpy shown(m_listener.get(), &SignInListener::overlayShown);

        m_accounts->startWebLogin();
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("Choose a sign-in method"));
        // The alert signal's first argument is its title and its third is its list of buttons.
        const QVariantList choices = asked.at(0).at(2).toList();
        QCOMPARE(titlesOf(choices).size(), 3);
        // The preparing overlay was shown while the request token was fetched, and it offers the
        // taking-too-long action.
        QCOMPARE(shown.count(), 1);
        QVERIFY(
            buttonTitled(shown.at(0).at(1).toList(), SignInReaction::titleFor(OverlayAction::TakingTooLong)));
        // Reloading the account state does not raise the method alert a second time.
        m_accounts->forceReload();
        QCOMPARE(asked.count(), 1);

        // The second choice goes to the service's page in the browser.
        qobject_cast<AlertButtonItem*>(choices.at(1).value<QObject*>())->trigger();
        QTRY_COMPARE(shown.count(), 2);
        QVERIFY(
            buttonTitled(shown.at(1).at(1).toList(), SignInReaction::titleFor(OverlayAction::CantSignIn)));
        // Only the authorisation page went to the opener, and it carries the request token in its
        // query.
        QCOMPARE(m_screen->opener.opened.size(), 1);
        QVERIFY(m_screen->opener.opened.first().query().contains("oauth_token=test-request-token"));
    }

    void givingUpOnTheOverlayDropsTheSignInAndAdvises()
    {
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        QSignalSpy alerts(m_listener.get(), &SignInListener::alertShown);
        QSignalSpy shown(m_listener.get(), &SignInListener::overlayShown);
        QSignalSpy appLogin(m_listener.get(), &SignInListener::appLoginAsked);
        m_accounts->startWebLogin();
        QTRY_COMPARE(alerts.count(), 1);
        // Takes the browser choice again, which opens the page and shows the waiting overlay.
        qobject_cast<AlertButtonItem*>(alerts.at(0).at(2).toList().at(1).value<QObject*>())->trigger();
        QTRY_COMPARE(shown.count(), 2);

        const QString cantSignIn = SignInReaction::titleFor(OverlayAction::CantSignIn);
        // Triggering can't-sign-in stops the wait at once, without spinning the event loop, and
        // raises an advice alert titled like the button.
        buttonTitled(shown.at(1).at(1).toList(), cantSignIn)->trigger();
        QVERIFY(!m_accounts->state().loginState.waitingForWebLogin);
        QCOMPARE(alerts.count(), 2);
        QCOMPARE(alerts.at(1).at(0).toString(), cantSignIn);
        // The advice offers the sign-in form.
        AlertButtonItem* inside = buttonTitled(alerts.at(1).at(2).toList(), "Sign in inside Tavlo");
        QVERIFY(inside);
        QCOMPARE(inside->type(), AlertButtonType::Primary);
        inside->trigger();
        QCOMPARE(appLogin.count(), 1);
    }

    void webCallbackIsLoggedByItsPathOnly()
    {
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        // The request token is fetched and awaited first, so the callback arrives after it.
        awaitTask(m_accounts->requestToken());

        m_listener->handleWebLogin(
            QUrl("fluttertavlo://x-callback-url/"
                 "login_callback?oauth_token=test-request-token&oauth_verifier=v-93127"));
        QTRY_COMPARE(m_accounts->state().selectedAccountId(), QStringLiteral("~tT5aLvO1tst"));
        // The callback is logged by its path alone; neither the verifier nor the token from its
        // query reaches the log.
        QVERIFY(logMentions("WebLoginEvent uri /login_callback"));
        QVERIFY(!logMentions("v-93127"));
        QVERIFY(!logMentions("oauth_token=test-request-token"));
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(SignInListenerTest)

#include "tst_sign_in_listener.moc"
