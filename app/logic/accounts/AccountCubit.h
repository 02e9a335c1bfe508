#pragma once

#include "core/errors/Outcome.h"
#include "core/util/SerialJobs.h"
#include "data/oauth/OAuth1Repository.h"
#include "data/oauth/SignInTokenExchange.h"
#include "logic/accounts/AccountState.h"
#include "logic/base/Cubit.h"
#include "logic/base/CubitGuard.h"

#include <QCoroTask>
#include <QHash>

#include <functional>
#include <optional>

namespace tavlo {

class HomeWidgetFeed;
class KeyringLock;
class NetworkTransport;
class Preferences;
class SecretItems;
class UrlOpener;

// The signed-in accounts: the list kept in the secret store, the current
// account with its session, and the two ways of signing in (the browser's
// three legs, or name and password). One for the whole application.
//
// Every change of the list or the selection waits in one line behind the
// changes handed in before it and works on the list they left, so quick
// changes never lose one another. Nothing throws: failures of the list end
// in the state's failure, those of a sign-in in the login state's error.
//
// A stored list that cannot be read (the keyring is locked, or the list
// does not decode) is no empty list: the state's list failure says so, no
// sign-in starts, and the list is read again on a retry or when the keyring
// announces a change of its lock.
class AccountCubit : public Cubit<AccountState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::AccountState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString rootKey READ rootKey NOTIFY rootKeyChanged)

public:
    // Ends the current account's session and opens the given one's (none:
    // no session). Throws StoreFailure when the account's storage cannot
    // open.
    using SessionSwitch = std::function<void(const std::optional<UserAccount>&)>;

    AccountCubit(SecretItems& secrets, KeyringLock& keyringLock, Preferences& preferences,
        const NetworkTransport& network, HomeWidgetFeed& widgetFeed, UrlOpener& urlOpener,
        SessionSwitch switchSession, QObject* parent = nullptr);
    ~AccountCubit() override;

    // The key the root's tree is built under; it changes exactly when the
    // tree must be built again (see AccountState::rootKey).
    QString rootKey() const { return state().rootKey(); }

    // Loads the list and the stored selection and opens its session.
    QCoro::Task<> init();
    // Runs init() for a caller that does not wait on it: even a failure it
    // did not foresee ends the wait for the accounts, with that failure.
    void startInit();
    // Reads the stored list again, as init does, when it could not be read;
    // nothing when it was.
    QCoro::Task<> reloadAccountList();
    // Asks the user to unlock the keyring (the desktop's own prompt), then
    // reads the list again. One prompt at a time: a call while one is shown
    // does nothing. Throws StoreFailure when the keyring cannot be asked.
    QCoro::Task<> unlockKeyring();
    QCoro::Task<> selectAccount(UserAccount account);
    std::optional<UserAccount> getAccountWithId(const QString& uniqueId) const;
    // Replaces the account with the same unique id in its place, or appends
    // it; the selection stays. None when the id cannot name a folder of its
    // own or the list could not be saved.
    QCoro::Task<std::optional<UserAccount>> addAccount(
        QString uniqueId, Credentials credentials, UserProfile profile);
    // The profile of the account it belongs to, the selected one included,
    // without building the root again; nothing (no write of the list) for a
    // profile no stored account has.
    QCoro::Task<> updateAccount(UserProfile profile);
    QCoro::Task<> deleteAccount(UserAccount account);
    Q_INVOKABLE void forceReload();

    Q_INVOKABLE void resetLogin();
    QCoro::Task<> requestToken();
    QCoro::Task<> openWebLogin(QUrl url);
    QCoro::Task<> handleWebLogin(QUrl callback);
    QCoro::Task<> handleAppLogin(QString userName, QString password);
    // Signs in with name and password only to learn whose account it is:
    // the profile of the signed-in user, or why the sign-in failed. No
    // account is added and the login state stays as it is.
    QCoro::Task<Outcome<UserProfile>> confirmAppLogin(QString userName, QString password);

    struct Tavlo2Accounts {
        // Keyed by the previous generation's account id.
        QHash<QString, UserAccount> accounts;
        // Records left out because their unique id cannot name a folder.
        int unusableIds = 0;
    };
    // Accounts of the previous generation's export (its encrypted account
    // file). Records without both token values, or whose unique id cannot
    // name a folder (counted), are left out. Throws DecodingFailure when the
    // file cannot be decrypted or decoded.
    QCoro::Task<Tavlo2Accounts> importTavlo2Accounts(QString encryptedExport);

    // For QML, which knows accounts by their unique id.
    Q_INVOKABLE void selectAccountWithId(const QString& uniqueId);
    Q_INVOKABLE void deleteAccountWithId(const QString& uniqueId);
    // Adds the account of the finished sign-in and selects it.
    Q_INVOKABLE void addSignedInAccount();
    Q_INVOKABLE void startWebLogin();
    Q_INVOKABLE void openWebLoginPage(const QUrl& url);
    Q_INVOKABLE void finishWebLogin(const QUrl& callback);
    Q_INVOKABLE void signIn(const QString& userName, const QString& password);
    Q_INVOKABLE void retryAccountList();
    Q_INVOKABLE void askToUnlockKeyring();

signals:
    void rootKeyChanged();

protected:
    void onStateChanged(const AccountState& state) override;

private:
    struct Login {
        std::optional<QUrl> callback {};
        QString userName {};
        QString password {};
    };

    // Reads the stored list and selection and opens the selection's session.
    QCoro::Task<> load();
    // Why no sign-in may start now: the stored list is unreadable, and an
    // account added to it could not be saved.
    std::optional<Failure> signInRefusal() const;
    QCoro::Task<> authorize(Login login);
    QCoro::Task<Outcome<UserProfile>> readProfile(Credentials access);
    QCoro::Task<> addAndSelect(QString uniqueId, Credentials credentials, UserProfile profile);
    void emitLogin(LoginState::Changes changes);
    // Ends every step of signing in with the failure, which the page shows.
    void failLogin(const Failure& failure);
    void emitFailure(const Failure& failure);
    // Switches the session; on failure no session is open and the failure
    // (logged) is given back.
    std::optional<Failure> openSession(const std::optional<UserAccount>& account);
    // Opens the session and then stores the selection for the next start.
    std::optional<Failure> switchTo(const std::optional<UserAccount>& account);
    // Saves the list; whether it was saved and the holder is still there.
    // A failure is logged and kept in the state.
    QCoro::Task<bool> saveList(QList<UserAccount> accounts, CubitGuard alive);

    SecretItems& m_secrets;
    KeyringLock& m_keyringLock;
    Preferences& m_preferences;
    const NetworkTransport& m_network;
    HomeWidgetFeed& m_widgetFeed;
    UrlOpener& m_urlOpener;
    SessionSwitch m_switchSession;
    OAuth1Repository m_oauthRepository;
    SignInTokenExchange m_tokenExchange;
    // The request token of the web sign-in waiting for its callback.
    std::optional<Credentials> m_requestToken;
    SerialJobs m_changes;
    QString m_lastRootKey;
    // An unlock prompt is shown.
    bool m_unlocking = false;
};

} // namespace tavlo
