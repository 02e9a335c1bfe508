/*
 * Keeps the stored account list, the selected account and the sign-in progress in AccountState. It
 * persists the list through SecretItems and opens a session for the selection through the
 * SessionSwitch callback. Every change to the list or selection is queued through m_changes.run,
 * and each checks its CubitGuard after every await, since the cubit may be gone by then. The list
 * is saved before state is emitted, so state shows only stored lists. The void entry points at the
 * end start the coroutines with detach, routing failures to emitFailure or failLogin;
 * addSignedInAccount stores and selects what a finished sign-in left in loginState.
 */
#include "logic/accounts/AccountCubit.h"

#include "logic/base/CubitGuard.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/OverwrittenText.h"
#include "core/util/RunOnWorker.h"
#include "core/util/UrlOpener.h"
#include "data/boxes/JsonText.h"
#include "data/http/ApiRepository.h"
#include "data/store/AccountDirectory.h"
#include "data/store/KeyringLock.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "data/tavlo2/Tavlo2Account.h"
#include "data/tavlo2/Tavlo2ExportDecryption.h"
#include "logic/widget/HomeWidgetFeed.h"

#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace tavlo {

namespace {

Failure unusableAccountId(const QString& uniqueId)
{
    return Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::signInAccountIdUnusable(),
        QStringLiteral("the account id \"%1\" cannot name a folder").arg(uniqueId));
}

qsizetype indexOfAccount(const QList<UserAccount>& accounts, const QString& uniqueId)
{
    const auto found = std::find_if(accounts.begin(), accounts.end(),
        [&](const UserAccount& account) { return account.uniqueId == uniqueId; });
    return found == accounts.end() ? -1 : found - accounts.begin();
}

std::optional<UserAccount> findAccount(const QList<UserAccount>& accounts, const QString& uniqueId)
{
    const qsizetype index = indexOfAccount(accounts, uniqueId);
    return index < 0 ? std::nullopt : std::optional(accounts.at(index));
}

} // namespace

AccountCubit::AccountCubit(SecretItems& secrets, KeyringLock& keyringLock, Preferences& preferences,
    const NetworkTransport& network, HomeWidgetFeed& widgetFeed, UrlOpener& urlOpener,
    SessionSwitch switchSession, QObject* parent)
    : Cubit<AccountState>(AccountState(), parent)
    , m_secrets(secrets)
    , m_keyringLock(keyringLock)
    , m_preferences(preferences)
    , m_network(network)
    , m_widgetFeed(widgetFeed)
    , m_urlOpener(urlOpener)
    , m_switchSession(std::move(switchSession))
    , m_oauthRepository(network)
    , m_tokenExchange(m_oauthRepository)
    , m_lastRootKey(state().rootKey())
{
    // A keyring change retries only while the list is unreadable; reloadAccountList checks again
    // when its turn comes, so repeated signals do not reload a list that is already readable.
    connect(&m_keyringLock, &KeyringLock::changed, this, [this] {
        if (!state().listReadable())
            retryAccountList();
    });
}

AccountCubit::~AccountCubit() = default;

// Emits rootKeyChanged only when the root key differs from the last one seen; other state changes
// stay silent.
void AccountCubit::onStateChanged(const AccountState& state)
{
    const QString key = state.rootKey();
    if (key == m_lastRootKey)
        return;
    m_lastRootKey = key;
    emit rootKeyChanged();
}

// Turns any exception from the session switch into a logged Failure, so each caller decides what
// the selection becomes.
std::optional<Failure> AccountCubit::openSession(const std::optional<UserAccount>& account)
{
    try {
        m_switchSession(account);
    } catch (...) {
        Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("account cubit storage error"), failure);
        return failure;
    }
    return std::nullopt;
}

// The session is opened first, and the preference is written only when that succeeded, so a failed
// switch never becomes the stored choice. No account stores an empty id.
std::optional<Failure> AccountCubit::switchTo(const std::optional<UserAccount>& account)
{
    if (std::optional<Failure> failure = openSession(account))
        return failure;
    try {
        m_preferences.setSelectedAccountId(account ? account->uniqueId : QString());
    } catch (...) {
        // The session is open; only the next start forgets the choice.
        logger().warning(
            QStringLiteral("account cubit could not store the selection"), std::current_exception());
    }
    return std::nullopt;
}

// Returns true only when the cubit is still alive and the save worked; a failed save also goes
// into state, but only while the cubit exists.
QCoro::Task<bool> AccountCubit::saveList(QList<UserAccount> accounts, CubitGuard alive)
{
    QCoro::Task<> save = m_secrets.saveAccountList(std::move(accounts));
    // A failure is logged by the secret items.
    const Outcome<void> saved = co_await checkpointAsync(std::move(save));
    if (!alive)
        co_return false;
    if (!saved)
        emitFailure(saved.failure());
    co_return saved.succeeded();
}

void AccountCubit::emitFailure(const Failure& failure)
{
    emitState(state().copyWith({.failure = failure}));
}

QCoro::Task<> AccountCubit::load()
{
    const CubitGuard alive = guard();
    QCoro::Task<QList<UserAccount>> read = m_secrets.getAccountList();
    const Outcome<QList<UserAccount>> stored = co_await checkpointAsync(std::move(read));
    if (!alive)
        co_return;
    const QList<UserAccount> accounts = stored.valueIfAny().value_or(QList<UserAccount>());
    // listFailure is kept apart from failure, so a later session error can replace failure without
    // hiding why the list is unreadable. Example: the read fails while "a" is the stored
    // selection; accounts is empty, nothing is selected, no warning is logged, and openSession
    // still runs with no account.
    const std::optional<Failure> listFailure = stored.failureIfAny();
    std::optional<Failure> failure = listFailure;
    const QString selectedId = m_preferences.selectedAccountId();
    std::optional<UserAccount> selected = findAccount(accounts, selectedId);
    // An unreadable list says nothing about the stored selection.
    if (!selectedId.isEmpty() && !selected && !listFailure)
        logger().warning(
            QStringLiteral("account cubit init error: : can't find a account with id: ") + selectedId);
    // Even with no selection the switch is called, opening no account's session; if it throws,
    // nothing is selected and its failure is the one shown.
    if (std::optional<Failure> switchFailure = openSession(selected)) {
        selected.reset();
        failure = std::move(switchFailure);
    }
    emitState(state().copyWith({.initialized = true,
        .selectedAccount = selected,
        .accounts = accounts,
        .clearSelectedAccount = true,
        .failure = failure,
        .listFailure = listFailure}));
}

QCoro::Task<> AccountCubit::init()
{
    // Queued behind any running change, and skipped if the cubit is gone by its turn.
    const auto run = [this, alive = guard()]() -> QCoro::Task<> {
        if (alive)
            co_await load();
    };
    co_await m_changes.run(run);
}

QCoro::Task<> AccountCubit::reloadAccountList()
{
    // Decided when its turn comes: a read queued before it may have worked.
    const auto run = [this, alive = guard()]() -> QCoro::Task<> {
        if (alive && !state().listReadable())
            co_await load();
    };
    co_await m_changes.run(run);
}

QCoro::Task<> AccountCubit::unlockKeyring()
{
    // m_unlocking keeps a second call from raising another prompt while one is open.
    if (m_unlocking)
        co_return;
    m_unlocking = true;
    const CubitGuard alive = guard();
    bool unlocked = false;
    try {
        unlocked = co_await m_keyringLock.unlock();
    } catch (...) {
        // The flag is a member, so it is reset only while the cubit exists; the rethrown exception
        // reaches the detach handler in askToUnlockKeyring.
        if (alive)
            m_unlocking = false;
        throw;
    }
    if (!alive)
        co_return;
    m_unlocking = false;
    // A dismissed prompt leaves the list unreadable, as it was.
    if (unlocked)
        co_await reloadAccountList();
}

void AccountCubit::startInit()
{
    // A failed init still marks the state initialized, with the failure, so initialization ends
    // either way.
    detach(init(), this, [this](const Failure& failure) {
        emitState(state().copyWith({.initialized = true, .failure = failure}));
    });
}

QCoro::Task<> AccountCubit::selectAccount(UserAccount account)
{
    const auto select = [this, alive = guard(), account]() -> QCoro::Task<> {
        if (!alive)
            co_return;
        // The same account keeps its session: the holders built on it stay.
        const bool sameAccount = state().selectedAccountId() == account.uniqueId;
        std::optional<Failure> failure = sameAccount ? std::nullopt : switchTo(account);
        // A failed switch clears the selection rather than keep an account whose session did not
        // open.
        if (failure) {
            emitState(state().copyWith({.clearSelectedAccount = true, .failure = failure}));
            co_return;
        }
        emitState(state().copyWith({.selectedAccount = account, .failure = std::optional<Failure>()}));
    };
    co_await m_changes.run(select);
}

std::optional<UserAccount> AccountCubit::getAccountWithId(const QString& uniqueId) const
{
    return findAccount(state().accounts, uniqueId);
}

QCoro::Task<std::optional<UserAccount>> AccountCubit::addAccount(
    QString uniqueId, Credentials credentials, UserProfile profile)
{
    // Checked before queueing: an id that cannot name a folder is refused with a failure in state,
    // and nothing is saved.
    if (!AccountDirectory::isSafeUniqueId(uniqueId)) {
        const Failure refused = unusableAccountId(uniqueId);
        logger().warning(QStringLiteral("addAccount refused"), refused);
        emitFailure(refused);
        co_return std::nullopt;
    }
    const UserAccount added {uniqueId, std::move(profile), std::move(credentials)};
    const auto add = [this, alive = guard(), added]() -> QCoro::Task<std::optional<UserAccount>> {
        if (!alive)
            co_return std::nullopt;
        QList<UserAccount> accounts = state().accounts;
        // An existing entry with the same unique id is replaced where it stands; a new id goes to
        // the end.
        const qsizetype index = indexOfAccount(accounts, added.uniqueId);
        if (index >= 0)
            accounts[index] = added;
        else
            accounts.append(added);
        if (!co_await saveList(accounts, alive))
            co_return std::nullopt;
        // The widget catalog is told only after the save, and is not awaited.
        detach(m_widgetFeed.catalogChanged());
        // Re-adding the selected account, for example with new credentials, updates the selected
        // copy too; otherwise selectedAccount is passed as nullopt.
        const bool replacesSelected = state().selectedAccountId() == added.uniqueId;
        emitState(state().copyWith({.selectedAccount = replacesSelected ? std::optional(added) : std::nullopt,
            .accounts = accounts,
            .failure = std::optional<Failure>()}));
        co_return added;
    };
    co_return co_await m_changes.run(add);
}

QCoro::Task<> AccountCubit::updateAccount(UserProfile profile)
{
    const auto update = [this, alive = guard(), profile]() -> QCoro::Task<> {
        if (!alive)
            co_return;
        QList<UserAccount> accounts = state().accounts;
        // A stranger's profile (any profile page calls this) leaves the
        // secret store alone.
        const bool stored = std::any_of(accounts.cbegin(), accounts.cend(),
            [&](const UserAccount& account) { return account.uniqueId == profile.uniqueId; });
        if (!stored)
            co_return;
        // Every stored account is passed through copyWith with the profile before the save, and
        // the selected account gets the same treatment afterwards.
        for (UserAccount& account : accounts)
            account = account.copyWith(profile);
        if (!co_await saveList(accounts, alive))
            co_return;
        std::optional<UserAccount> selected = state().selectedAccount;
        if (selected)
            selected = selected->copyWith(profile);
        emitState(state().copyWith(
            {.selectedAccount = selected, .accounts = accounts, .failure = std::optional<Failure>()}));
    };
    co_await m_changes.run(update);
}

QCoro::Task<> AccountCubit::deleteAccount(UserAccount account)
{
    const auto remove = [this, alive = guard(), uniqueId = account.uniqueId]() -> QCoro::Task<> {
        if (!alive)
            co_return;
        QList<UserAccount> accounts = state().accounts;
        accounts.removeIf([&](const UserAccount& each) { return each.uniqueId == uniqueId; });
        if (!co_await saveList(accounts, alive))
            co_return;
        // Three outcomes. If another account was selected, only the list changes. If the deleted
        // one was selected and others remain, the first remaining one is selected: deleting
        // selected a from [a, b, c] switches to b. If none remain, no session is opened and the
        // widget feed is cleared.
        if (state().selectedAccountId() != uniqueId) {
            emitState(state().copyWith({.accounts = accounts, .failure = std::optional<Failure>()}));
        } else if (!accounts.isEmpty()) {
            const UserAccount next = accounts.first();
            const std::optional<Failure> switchFailure = switchTo(next);
            // A failed switch to the next account leaves no selection and shows its failure.
            emitState(state().copyWith({.selectedAccount = switchFailure ? std::nullopt : std::optional(next),
                .accounts = accounts,
                .clearSelectedAccount = true,
                .failure = switchFailure}));
        } else {
            const std::optional<Failure> switchFailure = switchTo(std::nullopt);
            emitState(state().copyWith(
                {.accounts = accounts, .clearSelectedAccount = true, .failure = switchFailure}));
            detach(m_widgetFeed.clear());
        }
        // The catalog is told only when accounts remain; the empty case was handled by clear
        // above.
        if (!accounts.isEmpty())
            detach(m_widgetFeed.catalogChanged());
        try {
            // The folder is removed last, on a worker; a failure is only logged, since the list is
            // already saved without the account.
            co_await runOnWorker(&AccountDirectory::remove, uniqueId);
        } catch (...) {
            logger().warning(QStringLiteral("clean up storage directory error: "), std::current_exception());
        }
    };
    co_await m_changes.run(remove);
}

void AccountCubit::forceReload()
{
    // A fresh UUID gives every call a key unlike any before.
    emitState(state().copyWith({.forceReloadKey = QUuid::createUuid().toString(QUuid::WithoutBraces)}));
}

void AccountCubit::emitLogin(LoginState::Changes changes)
{
    emitState(state().copyWith({.loginState = state().loginState.copyWith(std::move(changes))}));
}

void AccountCubit::resetLogin()
{
    emitState(state().copyWith({.loginState = LoginState()}));
}

std::optional<Failure> AccountCubit::signInRefusal() const
{
    // After a failed read, load left state().accounts empty, so adding a signed-in account would
    // save a list holding only that account; sign-in is refused until the list is readable.
    if (state().listReadable())
        return std::nullopt;
    return Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::signInListUnreadable(),
        QStringLiteral("no sign-in while the stored account list is unreadable: ")
            + state().listFailure->detail);
}

QCoro::Task<> AccountCubit::requestToken()
{
    const CubitGuard alive = guard();
    if (const std::optional<Failure> refused = signInRefusal()) {
        failLogin(*refused);
        co_return;
    }
    emitLogin({.requestingToken = true});
    const auto request = [this] { return m_tokenExchange.requestToken(); };
    const Outcome<Credentials> token = co_await checkpointAsync(request);
    if (!alive)
        co_return;
    if (!token) {
        failLogin(token.failure());
        co_return;
    }
    // Kept for the callback that authorize handles; the state gets the authorize URL to open.
    m_requestToken = token.value();
    emitLogin({.requestingToken = false, .webLoginUri = SignInTokenExchange::authorizeUrl(token.value())});
}

QCoro::Task<> AccountCubit::openWebLogin(QUrl url)
{
    emitLogin({.waitingForWebLogin = true});
    const Outcome<bool> opened = checkpointSync([&] { return m_urlOpener.openUrl(url); });
    // Success leaves waitingForWebLogin set until the callback arrives.
    if (opened && opened.value())
        co_return;
    // A call that returned false gets its own failure; a thrown one keeps the failure
    // checkpointSync caught.
    const Failure failure = opened
        ? Failure::withMessage(Failure::Kind::Internal, AppTexts::signInBrowserNotOpened(),
            QStringLiteral("no program took the sign-in page"))
        : opened.failure();
    logger().error(QStringLiteral("openWebLogin error"), failure);
    emitLogin({.waitingForWebLogin = false, .error = failure});
}

QCoro::Task<> AccountCubit::handleWebLogin(QUrl callback)
{
    // Named: g++ 12 destroys a temporary inside a co_await expression twice.
    Login login {.callback = std::move(callback)};
    co_await authorize(std::move(login));
}

QCoro::Task<> AccountCubit::handleAppLogin(QString userName, QString password)
{
    Login login {.userName = std::move(userName), .password = std::move(password)};
    co_await authorize(std::move(login));
}

QCoro::Task<> AccountCubit::authorize(Login login)
{
    const CubitGuard alive = guard();
    if (const std::optional<Failure> refused = signInRefusal()) {
        // The password is overwritten even when sign-in is refused.
        overwriteText(login.password);
        failLogin(*refused);
        co_return;
    }
    emitLogin({.waitingForWebLogin = false, .requestingAccessToken = true});
    // A request token serves one callback; a later one finds none pending.
    const std::optional<Credentials> requestToken = std::exchange(m_requestToken, std::nullopt);
    const auto exchange = [&]() -> QCoro::Task<Credentials> {
        // A callback means the web flow, exchanged with the pending request token, which may be
        // none; otherwise the user name and password go through xauth.
        if (login.callback)
            return m_tokenExchange.accessToken(requestToken, *login.callback);
        return m_tokenExchange.xauthAccessToken(login.userName, login.password);
    };
    const Outcome<Credentials> access = co_await checkpointAsync(exchange);
    // The password served its one exchange; it is not kept for the profile read.
    overwriteText(login.password);
    if (!alive)
        co_return;
    if (!access) {
        failLogin(access.failure());
        co_return;
    }
    emitLogin({.requestingAccessToken = false});
    const Outcome<UserProfile> profile = co_await readProfile(access.value());
    if (!alive)
        co_return;
    if (!profile) {
        failLogin(profile.failure());
        co_return;
    }
    logger().debug(
        QStringLiteral("userProfile: ") + QString::fromUtf8(profile.value().toJson().toJsonText()));
    // The same id check addAccount makes, done here so a finished sign-in can always be stored.
    if (!AccountDirectory::isSafeUniqueId(profile.value().uniqueId)) {
        failLogin(unusableAccountId(profile.value().uniqueId));
        co_return;
    }
    // Credentials and profile together in loginState are what addSignedInAccount picks up.
    emitLogin({.credentials = access.value(), .userProfile = profile.value()});
}

QCoro::Task<Outcome<UserProfile>> AccountCubit::readProfile(Credentials access)
{
    // The repository lives in this frame and the lambda refers to it, so it stays alive until the
    // awaited profile read ends.
    ApiRepository repository(access, m_network);
    const auto read = [&] { return repository.apiClient().getAccountProfile(); };
    co_return co_await checkpointAsync(read);
}

// Unlike authorize, it touches no state and makes no id check; it only reports the profile for the
// name and password, overwriting the password after the exchange.
QCoro::Task<Outcome<UserProfile>> AccountCubit::confirmAppLogin(QString userName, QString password)
{
    const auto exchange = [&] { return m_tokenExchange.xauthAccessToken(userName, password); };
    const Outcome<Credentials> access = co_await checkpointAsync(exchange);
    overwriteText(password);
    if (!access)
        co_return Outcome<UserProfile>(access.failure());
    co_return co_await readProfile(access.value());
}

void AccountCubit::failLogin(const Failure& failure)
{
    logger().error(QStringLiteral("requestToken error"), failure);
    // Clears all three progress flags whatever step failed, so the login state leaves every
    // waiting step and shows the error.
    emitLogin({.requestingToken = false,
        .waitingForWebLogin = false,
        .requestingAccessToken = false,
        .error = failure});
}

QCoro::Task<AccountCubit::Tavlo2Accounts> AccountCubit::importTavlo2Accounts(QString encryptedExport)
{
    const CubitGuard alive = guard();
    // Decryption and JSON errors throw before any account is added.
    const QJsonValue list = JsonText::decode(decryptTavlo2Export(encryptedExport).toUtf8());
    if (!list.isArray())
        throw DecodingFailure(QStringLiteral("the exported accounts are not a JSON array"));
    QList<Tavlo2Account> records;
    // All entries are parsed before the first add, so one malformed entry stops the import with
    // nothing stored.
    for (const QJsonValue entry : list.toArray()) {
        if (!entry.isObject())
            throw DecodingFailure(QStringLiteral("an exported account is not a JSON object"));
        records.append(Tavlo2Account::fromJson(entry.toObject()));
    }
    Tavlo2Accounts imported;
    for (const Tavlo2Account& record : std::as_const(records)) {
        const QJsonObject token = record.oauthDict.value_or(QJsonObject());
        const QString oauthToken = token.value(QLatin1String("oauthToken")).toString();
        const QString oauthSecret = token.value(QLatin1String("oauthSecret")).toString();
        // Records without both token parts are skipped and not counted.
        if (oauthToken.isEmpty() || oauthSecret.isEmpty())
            continue;
        // Refused here rather than by addAccount, which would report it as the account list's failure.
        if (!AccountDirectory::isSafeUniqueId(record.uniqueId)) {
            logger().warning(
                QStringLiteral("import left out an account"), unusableAccountId(record.uniqueId));
            ++imported.unusableIds;
            continue;
        }
        UserProfile profile;
        profile.id = record.userId;
        profile.uniqueId = record.uniqueId;
        profile.screenName = record.displayName;
        profile.profileImageUrlLarge = record.avatarUrlString;
        Credentials credentials {oauthToken, oauthSecret};
        // Each add waits its turn in the change queue, one record after another.
        const std::optional<UserAccount> added = co_await addAccount(record.uniqueId, credentials, profile);
        if (!alive)
            co_return imported;
        // The result maps each old account id to the stored account; an add whose save failed is
        // left out. Example: of three records, one lacks a secret, one has an unusable id and one
        // is stored, giving unusableIds 1 and one entry.
        if (added)
            imported.accounts.insert(record.accountId, *added);
    }
    co_return imported;
}

void AccountCubit::selectAccountWithId(const QString& uniqueId)
{
    if (const std::optional<UserAccount> account = getAccountWithId(uniqueId))
        detach(selectAccount(*account), this, [this](const Failure& failure) { emitFailure(failure); });
}

void AccountCubit::deleteAccountWithId(const QString& uniqueId)
{
    if (const std::optional<UserAccount> account = getAccountWithId(uniqueId))
        detach(deleteAccount(*account), this, [this](const Failure& failure) { emitFailure(failure); });
}

void AccountCubit::addSignedInAccount()
{
    const LoginState& login = state().loginState;
    // Checked first because credentials and userProfile are dereferenced below.
    if (!login.signedIn())
        return;
    detach(addAndSelect(login.userProfile->uniqueId, *login.credentials, *login.userProfile), this,
        [this](const Failure& failure) { emitFailure(failure); });
}

QCoro::Task<> AccountCubit::addAndSelect(QString uniqueId, Credentials credentials, UserProfile profile)
{
    const CubitGuard alive = guard();
    const std::optional<UserAccount> added
        = co_await addAccount(std::move(uniqueId), std::move(credentials), std::move(profile));
    // The account is selected only once stored, and not if the cubit went away meanwhile.
    if (alive && added)
        co_await selectAccount(*added);
}

void AccountCubit::startWebLogin()
{
    // Failures of any sign-in step go to failLogin, so the progress flags reset with the error.
    detach(requestToken(), this, [this](const Failure& failure) { failLogin(failure); });
}

void AccountCubit::openWebLoginPage(const QUrl& url)
{
    detach(openWebLogin(url), this, [this](const Failure& failure) { failLogin(failure); });
}

void AccountCubit::finishWebLogin(const QUrl& callback)
{
    detach(handleWebLogin(callback), this, [this](const Failure& failure) { failLogin(failure); });
}

void AccountCubit::signIn(const QString& userName, const QString& password)
{
    detach(handleAppLogin(userName, password), this, [this](const Failure& failure) { failLogin(failure); });
}

void AccountCubit::retryAccountList()
{
    // Failures of the reload go into state through emitFailure.
    detach(reloadAccountList(), this, [this](const Failure& failure) { emitFailure(failure); });
}

void AccountCubit::askToUnlockKeyring()
{
    detach(unlockKeyring(), this, [this](const Failure& failure) { emitFailure(failure); });
}

} // namespace tavlo
