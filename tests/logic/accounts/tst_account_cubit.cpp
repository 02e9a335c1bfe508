/*
 * Tests AccountCubit through its state, its signals and the fakes of a WidgetFeedWorld: secure
 * store, preferences, network, widget feed and fake service. The store is wrapped in
 * SlowSecureStore, so each read, write and removal waits one event-loop turn and concurrent
 * changes really interleave. makeCubit builds the cubit with a session callback that records each
 * selected id, or "none", and creates that account's folder; store seeds the list and the
 * selection before the cubit exists. init builds a fresh world for every test, and cleanup flushes
 * widget work before tearing it down.
 */
#include "core/util/UrlOpener.h"
#include "data/store/AccountDirectory.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/accounts/AccountListModel.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/RecordingUrlOpener.h"
#include "tests/data/store/FakeKeyringLock.h"
#include "tests/data/tavlo2/Tavlo2ExportSealing.h"
#include "tests/logic/widget/WidgetFeedWorld.h"

#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

UserAccount account(const QString& uniqueId)
{
    // The second argument drops the first character, e.g. "~a" gives "a", and the name becomes
    // "Name of ~a".
    return testAccount(uniqueId, uniqueId.mid(1), QStringLiteral("Name of ") + uniqueId);
}

QStringList idsOf(const QList<UserAccount>& accounts)
{
    QStringList ids;
    for (const UserAccount& each : accounts)
        ids << each.uniqueId;
    return ids;
}

// Answers one turn of the event loop later, as the Secret Service does, so
// that changes started together really interleave.
class SlowSecureStore : public SecureStore {
public:
    explicit SlowSecureStore(std::shared_ptr<FakeSecureStore> inner)
        : m_inner(std::move(inner))
    {
    }
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        co_await nextTurn();
        co_return co_await m_inner->read(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        co_await nextTurn();
        co_await m_inner->write(key, value);
    }
    QCoro::Task<> remove(QString key) override
    {
        co_await nextTurn();
        co_await m_inner->remove(key);
    }

private:
    // A single-shot zero-delay timer resumes the coroutine on the next loop turn, never
    // synchronously.
    static QCoro::Task<> nextTurn()
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(0);
        co_await timer;
    }
    std::shared_ptr<FakeSecureStore> m_inner;
};

QString supportFolder(const QString& name)
{
    // The per-account folder under the app data location, checked after a deletion.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

// The form-encoded token pair the fake service returns for an access-token request.
const char* kAccessAnswer = "oauth_token=test-access-token&oauth_token_secret=test-access-secret";

} // namespace

class AccountCubitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WidgetFeedWorld> m_world;
    std::unique_ptr<SecretItems> m_slowSecrets;
    std::unique_ptr<FakeKeyringLock> m_keyringLock;
    // A member reused by every test, so init clears what it recorded.
    RecordingUrlOpener m_opener;
    // One entry per session callback: the selected unique id, or "none" when nothing is selected.
    QStringList m_sessions;
    std::unique_ptr<AccountCubit> m_cubit;

    // The cubit holds references to the slow secrets, the lock and the world's parts, so they must
    // outlive it.
    std::unique_ptr<AccountCubit> makeCubit()
    {
        auto cubit = std::make_unique<AccountCubit>(*m_slowSecrets, *m_keyringLock, *m_world->preferences,
            m_world->network, *m_world->feed, m_opener, [this](const std::optional<UserAccount>& selected) {
                // As the services do: the account's folder holds its storage.
                if (selected)
                    QDir().mkpath(AccountDirectory::path(selected->uniqueId));
                m_sessions << (selected ? selected->uniqueId : QStringLiteral("none"));
            });
        // init is awaited, so a returned cubit already has initialized state.
        awaitTask(cubit->init());
        return cubit;
    }

    // The list is read before it is saved and the selection is set only in preferences, so a cubit
    // built afterwards finds both.
    void store(const QList<UserAccount>& accounts, const QString& selectedId)
    {
        awaitTask(m_slowSecrets->getAccountList());
        awaitTask(m_slowSecrets->saveAccountList(accounts));
        m_world->preferences->setSelectedAccountId(selectedId);
    }

    QStringList storedIds()
    {
        // Reads through the inner fake store without the slow wrapper, showing what was really
        // persisted.
        SecretItems reader(m_world->secureStore);
        return idsOf(awaitTask(reader.getAccountList()));
    }

private slots:
    void init()
    {
        m_world = std::make_unique<WidgetFeedWorld>();
        m_slowSecrets
            = std::make_unique<SecretItems>(std::make_shared<SlowSecureStore>(m_world->secureStore));
        // The fake lock shares the world's store, so lockChanged and prompts act on the same
        // locked flag.
        m_keyringLock = std::make_unique<FakeKeyringLock>(m_world->secureStore);
        m_opener.opened.clear();
        m_sessions.clear();
    }

    void cleanup()
    {
        // The widget work the account changes started ends before its world.
        awaitTask(m_world->feed->flush());
        // The cubit goes first because it holds references to the secrets, the lock and the world.
        m_cubit.reset();
        m_slowSecrets.reset();
        m_keyringLock.reset();
        m_world.reset();
    }

    void edgeCases_data()
    {
        // Columns: the stored ids and selection, the action with its target, and the expected ids,
        // selection and recorded sessions.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("storedSelection");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("sessions");

        // Re-adding "~b" keeps its place in the list and triggers no new session, so only the
        // initial "~c" is recorded.
        QTest::newRow("adding a known id replaces it in place and keeps the selection")
            << QStringList {"~a", "~b", "~c"} << "~c"
            << "add"
            << "~b" << QStringList {"~a", "~b", "~c"} << "~c" << QStringList {"~c"};
        // With "~b" deleted from three, "~a" is chosen: sessions "~b" then "~a", which is one
        // rebuild.
        QTest::newRow("deleting the selected account with two left selects the first of them")
            << QStringList {"~a", "~b", "~c"} << "~b"
            << "delete"
            << "~b" << QStringList {"~a", "~c"} << "~a" << QStringList {"~b", "~a"};
        QTest::newRow("deleting the last account leaves no selection")
            << QStringList {"~a"} << "~a"
            << "delete"
            << "~a" << QStringList {} << "" << QStringList {"~a", "none"};
        // "~gone" names no stored account, so nothing is selected, yet preferences keep "~gone".
        QTest::newRow("a stored selection without its account selects nothing")
            << QStringList {"~a"} << "~gone"
            << "none"
            << "" << QStringList {"~a"} << "" << QStringList {"none"};
    }

    void edgeCases()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, storedSelection);
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(QStringList, ids);
        QFETCH(QString, selected);
        QFETCH(QStringList, sessions);
        QList<UserAccount> accounts;
        for (const QString& id : stored)
            accounts << account(id);
        store(accounts, storedSelection);
        m_cubit = makeCubit();
        QVERIFY(m_cubit->state().initialized);
        // The spy starts after init, so the first session is not counted; each later session
        // should emit one rebuild, hence sessions.size() - 1.
        QSignalSpy rebuilds(m_cubit.get(), &AccountCubit::rootKeyChanged);

        if (action == "add") {
            UserAccount renamed = account(target);
            renamed.profile.screenName = "Renamed";
            const auto added = awaitTask(m_cubit->addAccount(target, renamed.credentials, renamed.profile));
            QCOMPARE(added->profile.screenName, QStringLiteral("Renamed"));
            QCOMPARE(m_cubit->getAccountWithId(target)->profile.screenName, QStringLiteral("Renamed"));
        } else if (action == "delete") {
            awaitTask(m_cubit->deleteAccount(account(target)));
            // Folder removal is widget work started by the deletion, so it is flushed before the
            // folder is checked.
            awaitTask(m_world->feed->flush());
            QVERIFY(!QFileInfo::exists(supportFolder(target)));
        }

        QCOMPARE(idsOf(m_cubit->state().accounts), ids);
        QCOMPARE(storedIds(), ids);
        QCOMPARE(m_cubit->state().selectedAccountId(), selected);
        // Only when nothing was done and nothing is selected do preferences still hold the stored
        // id; otherwise they match the state's selection.
        QCOMPARE(m_world->preferences->selectedAccountId(),
            selected.isEmpty() && action == "none" ? storedSelection : selected);
        QCOMPARE(m_sessions, sessions);
        QCOMPARE(rebuilds.size(), sessions.size() - 1);
    }

    // Every profile page hands its fetched profile on; only an account's own
    // reaches the secret store.
    void onlyAStoredAccountsProfileIsWritten()
    {
        store({account("~a"), account("~b")}, "~a");
        m_cubit = makeCubit();
        // The baseline write count, taken after init, so only the updates below are measured.
        const int writes = m_world->secureStore->writes;

        UserProfile stranger = account("~stranger").profile;
        awaitTask(m_cubit->updateAccount(stranger));
        // A profile of no stored account changes no stored data.
        QCOMPARE(m_world->secureStore->writes, writes);

        UserProfile own = account("~b").profile;
        own.screenName = "Renamed";
        awaitTask(m_cubit->updateAccount(own));
        QVERIFY(m_world->secureStore->writes > writes);
        QCOMPARE(m_cubit->getAccountWithId("~b")->profile.screenName, QStringLiteral("Renamed"));
    }

    void aCallbackWithAnotherTokenFailsBeforeAnyRequest_data()
    {
        // Rows: a callback whose token differs from the pending one, a callback with no token, and
        // a callback with no request pending.
        QTest::addColumn<bool>("requestFirst");
        QTest::addColumn<QString>("callback");
        QTest::newRow("another token")
            << true << "fluttertavlo://x-callback-url/login_callback?oauth_token=other";
        QTest::newRow("no token") << true << "fluttertavlo://x-callback-url/login_callback";
        QTest::newRow("no pending request")
            << false << "fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token";
    }

    void aCallbackWithAnotherTokenFailsBeforeAnyRequest()
    {
        QFETCH(bool, requestFirst);
        QFETCH(QString, callback);
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        m_cubit = makeCubit();
        if (requestFirst)
            awaitTask(m_cubit->requestToken());
        awaitTask(m_cubit->handleWebLogin(QUrl(callback)));
        const LoginState& login = m_cubit->state().loginState;
        QVERIFY(login.error);
        QVERIFY(!login.requestingAccessToken && !login.signedIn());
        QVERIFY(m_world->service.requestsTo("/oauth/access_token").isEmpty());
        // The callback URL must appear in no recent log event.
        const auto events = logger().recentEvents();
        for (const OutputEvent& event : events)
            QVERIFY(!event.lines.join('\n').contains("login_callback"));
    }

    void signsInByNameAndPasswordAndIsSelectedAfterARestart()
    {
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        m_cubit = makeCubit();
        awaitTask(m_cubit->handleAppLogin("someone", "pass word"));
        QVERIFY(m_cubit->state().loginState.signedIn());
        // The password reaches the access-token request unchanged, space included, as
        // x_auth_password.
        QVERIFY(m_world->service.requestsTo("/oauth/access_token").value(0).oauthParameter("x_auth_password")
            == QStringLiteral("pass word"));

        m_cubit->addSignedInAccount();
        // addSignedInAccount is not awaited, so the test waits for the selection; the id is the
        // unique id of the profile the fake service returns.
        QTRY_COMPARE(m_cubit->state().selectedAccountId(), QStringLiteral("~tT5aLvO1tst"));
        QCOMPARE(storedIds(), QStringList {"~tT5aLvO1tst"});

        m_cubit.reset();
        // A fresh cubit over the same stores stands in for a restart: it must restore the
        // selection and the credentials.
        m_cubit = makeCubit();
        QCOMPARE(m_cubit->state().selectedAccountId(), QStringLiteral("~tT5aLvO1tst"));
        QCOMPARE(m_cubit->state().selectedAccount->credentials.token, QStringLiteral("test-access-token"));

        // Deleting it leaves nothing of it behind.
        awaitTask(m_world->feed->flush());
        // Before deletion the widget side holds a credentials item and the account has its folder.
        QVERIFY(m_world->secureStore->items.contains("widget-credentials"));
        QVERIFY(QFileInfo::exists(supportFolder("~tT5aLvO1tst")));
        awaitTask(m_cubit->deleteAccount(*m_cubit->state().selectedAccount));
        awaitTask(m_world->feed->flush());
        // After deletion the catalog is back to its empty bytes and catalog.json is the only file
        // left in the widget folder.
        QCOMPARE(m_world->catalogBytes(), kEmptyCatalogBytes);
        QCOMPARE(m_world->widgetFolderEntries(), QStringList {"catalog.json"});
        QVERIFY(!m_world->secureStore->items.contains("widget-credentials"));
        QVERIFY(!QFileInfo::exists(supportFolder("~tT5aLvO1tst")));
        QCOMPARE(storedIds(), QStringList());
    }

    void signsInThroughTheBrowser()
    {
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        m_cubit = makeCubit();

        awaitTask(m_cubit->requestToken());
        // requestToken fills webLoginUri with a page carrying the request token.
        const QUrl page = m_cubit->state().loginState.webLoginUri.value_or(QUrl());
        QVERIFY(page.query().contains("oauth_token=test-request-token"));
        // Opening the page hands it to the opener, clears webLoginUri and sets waitingForWebLogin.
        awaitTask(m_cubit->openWebLogin(page));
        QCOMPARE(m_opener.opened, QList<QUrl> {page});
        QVERIFY(m_cubit->state().loginState.waitingForWebLogin);
        QVERIFY(!m_cubit->state().loginState.webLoginUri);

        awaitTask(m_cubit->handleWebLogin(
            QUrl("fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token")));
        const LoginState& login = m_cubit->state().loginState;
        QVERIFY(login.signedIn());
        QVERIFY(!login.waitingForWebLogin && !login.requestingAccessToken);
        QCOMPARE(login.userProfile->uniqueId, QStringLiteral("~tT5aLvO1tst"));
        // The access-token request carries the request token from the callback.
        QCOMPARE(m_world->service.requestsTo("/oauth/access_token").value(0).oauthParameter("oauth_token"),
            QStringLiteral("test-request-token"));
        // resetLogin leaves the state signed out.
        m_cubit->resetLogin();
        QVERIFY(!m_cubit->state().loginState.signedIn());
    }

    void interleavedAddAndDeleteKeepBoth()
    {
        store({account("~a"), account("~b")}, "~a");
        m_cubit = makeCubit();
        const UserAccount added = account("~c");
        TaskOutcome<std::optional<UserAccount>> adding;
        // Both tasks start before either is awaited, so with the slow store each step yields and
        // the two changes interleave.
        adding.start(m_cubit->addAccount(added.uniqueId, added.credentials, added.profile));
        const auto remove = [&]() -> QCoro::Task<bool> {
            co_await m_cubit->deleteAccount(account("~b"));
            co_return true;
        };
        TaskOutcome<bool> deleting;
        deleting.start(remove());
        QVERIFY(adding.wait());
        QVERIFY(deleting.wait());
        // The list keeps both changes: "~c" is added and "~b" is gone, so neither change overwrote
        // the other.
        QCOMPARE(idsOf(m_cubit->state().accounts), (QStringList {"~a", "~c"}));
        QCOMPARE(storedIds(), (QStringList {"~a", "~c"}));
    }

    void unsafeIdsNeverNameAFolder_data()
    {
        QTest::addColumn<QString>("uniqueId");
        // Rows: a parent reference, a path with separators, and a name that could clash with a
        // common home folder.
        QTest::newRow("parent") << "..";
        QTest::newRow("path") << "a/../../x";
        QTest::newRow("documents") << "Documents";
    }

    void unsafeIdsNeverNameAFolder()
    {
        QFETCH(QString, uniqueId);
        m_cubit = makeCubit();
        const UserAccount refused = account(uniqueId);
        // An empty result, a failure in the state and an empty stored list show the id was refused
        // before anything was written.
        QVERIFY(!awaitTask(m_cubit->addAccount(uniqueId, refused.credentials, refused.profile)));
        QVERIFY(m_cubit->state().failure);
        QCOMPARE(storedIds(), QStringList());
    }

    void importsThePreviousGenerationsAccounts()
    {
        store({account("~a")}, "~a");
        m_cubit = makeCubit();
        // Single quotes keep the text readable; they become JSON's double quotes.
        const QByteArray exported = QByteArray(
            "[{'accountID': 'old-1', 'uniqueID': '~n3W', 'userID': 'newone', 'displayName': 'New One',"
            " 'avatarURLString': 'https://avatar.fanfou.com/l0/n.jpg',"
            " 'oauthDict': {'oauthToken': 'test-access-token-2', 'oauthSecret': 'test-access-secret-2'}},"
            " {'accountID': 'old-2', 'uniqueID': '~a', 'userID': 'a', 'displayName': 'A again',"
            " 'oauthDict': {'oauthToken': 'test-access-token', 'oauthSecret': 'test-access-secret'}},"
            " {'accountID': 'old-3', 'uniqueID': '~nosecret', 'userID': 'x', 'displayName': 'X',"
            " 'oauthDict': {'oauthToken': 't'}},"
            " {'accountID': 'old-4', 'uniqueID': '..', 'userID': 'y', 'displayName': 'Y',"
            " 'oauthDict': {'oauthToken': 't', 'oauthSecret': 's'}},"
            " {'accountID': 'old-5', 'uniqueID': 'a/b', 'userID': 'y', 'displayName': 'Y',"
            " 'oauthDict': {'oauthToken': 't', 'oauthSecret': 's'}},"
            " {'accountID': 'old-6', 'uniqueID': '', 'userID': 'y', 'displayName': 'Y',"
            " 'oauthDict': {'oauthToken': 't', 'oauthSecret': 's'}},"
            " {'accountID': 'old-7', 'uniqueID': '.', 'userID': 'y', 'displayName': 'Y',"
            " 'oauthDict': {'oauthToken': 't', 'oauthSecret': 's'}},"
            " {'accountID': 'old-8', 'uniqueID': 'Documents', 'userID': 'y', 'displayName': 'Y',"
            " 'oauthDict': {'oauthToken': 't', 'oauthSecret': 's'}}]")
                                        .replace('\'', '"');
        // The JSON is sealed as the old exporter would seal it, then base64-encoded, since the
        // import takes text.
        const QString sealed = QString::fromLatin1(sealLikeTheExporter(exported).toBase64());

        const AccountCubit::Tavlo2Accounts result = awaitTask(m_cubit->importTavlo2Accounts(sealed));
        const QHash<QString, UserAccount>& imported = result.accounts;

        // Only old-1 and old-2 are imported, keyed by their old account ids; old-2 replaces the
        // profile of "~a".
        QCOMPARE(imported.keys().size(), 2);
        QCOMPARE(imported.value("old-1").profile.profileImageUrlLarge,
            std::optional<QString>("https://avatar.fanfou.com/l0/n.jpg"));
        QCOMPARE(imported.value("old-1").credentials.token, QStringLiteral("test-access-token-2"));
        QCOMPARE(imported.value("old-2").profile.screenName, QStringLiteral("A again"));
        // The new "~n3W" is appended after the existing "~a", and the selection stays on "~a".
        QCOMPARE(storedIds(), (QStringList {"~a", "~n3W"}));
        QCOMPARE(m_cubit->state().selectedAccountId(), QStringLiteral("~a"));
        // Left out as the import's own warnings, not as a failure of the account list.
        QCOMPARE(result.unusableIds, 5);
        QVERIFY(!m_cubit->state().failure);
        // Text that cannot be decoded throws DecodingFailure instead of returning an empty result.
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, awaitTask(m_cubit->importTavlo2Accounts("broken")));
    }

    void anUndecodableListIsAFailureAndStaysStored()
    {
        // Truncated JSON, so the stored list cannot be decoded.
        const QString stored = QStringLiteral("[{\"unique_id\": ");
        m_world->secureStore->items.insert("user-account-list", stored);
        m_cubit = makeCubit();
        QVERIFY(m_cubit->state().initialized);
        QCOMPARE(m_cubit->state().failureText(), AppTexts::accountsListUnreadable());
        QCOMPARE(m_cubit->state().listFailureText(), AppTexts::accountsListUnreadable());
        QVERIFY(!m_cubit->state().listReadable());
        // Undecodable is a different failure from a locked keyring.
        QVERIFY(!m_cubit->state().keyringLocked());

        const UserAccount added = account("~c");
        QVERIFY(!awaitTask(m_cubit->addAccount(added.uniqueId, added.credentials, added.profile)));
        // Refusing the add leaves the unreadable text stored exactly as it was.
        QCOMPARE(m_world->secureStore->items.value("user-account-list"), stored);

        // Mended elsewhere, it is read on a retry.
        m_world->secureStore->items.insert(
            "user-account-list", QStringLiteral("[%1]").arg(account("~a").toJson().toJsonText()));
        // retryAccountList is not awaited, so the test waits for the state to become readable.
        m_cubit->retryAccountList();
        QTRY_VERIFY(m_cubit->state().listReadable());
        QCOMPARE(idsOf(m_cubit->state().accounts), QStringList {"~a"});
    }

    // Locked -> a retry while still locked -> unlocked elsewhere, which the
    // keyring announces -> the list and the stored selection are read.
    void aLockedKeyringIsReadAgainOnceUnlocked()
    {
        store({account("~a"), account("~b")}, "~b");
        // The fake store reports itself locked, so the cubit's first read fails.
        m_world->secureStore->locked = true;
        m_cubit = makeCubit();
        QVERIFY(m_cubit->state().initialized);
        QVERIFY(m_cubit->state().keyringLocked());
        QCOMPARE(m_cubit->state().listFailureText(), AppTexts::accountsKeyringLocked());
        QVERIFY(m_cubit->state().accounts.isEmpty());
        // While locked, init starts a session with no account.
        QCOMPARE(m_sessions, QStringList {"none"});

        const int readsBefore = m_world->secureStore->reads;
        awaitTask(m_cubit->reloadAccountList());
        // A reload while still locked makes exactly one further read.
        QCOMPARE(m_world->secureStore->reads, readsBefore + 1);
        QVERIFY(m_cubit->state().keyringLocked());
        // An unreadable list is no reason to forget the stored selection.
        QCOMPARE(m_world->preferences->selectedAccountId(), QStringLiteral("~b"));

        QSignalSpy rebuilds(m_cubit.get(), &AccountCubit::rootKeyChanged);
        // The lock reports itself open and the cubit reads again without being asked; the three
        // sessions end on "~b", with one rebuild.
        m_keyringLock->lockChanged(false);
        QTRY_VERIFY(m_cubit->state().listReadable());
        QCOMPARE(idsOf(m_cubit->state().accounts), (QStringList {"~a", "~b"}));
        QCOMPARE(m_cubit->state().selectedAccountId(), QStringLiteral("~b"));
        QCOMPARE(m_sessions, (QStringList {"none", "none", "~b"}));
        QCOMPARE(rebuilds.size(), 1);
        QVERIFY(!m_cubit->state().failure);

        // Once read, a change of the keyring reads nothing again.
        const int readsAfter = m_world->secureStore->reads;
        m_keyringLock->lockChanged(false);
        awaitTask(m_cubit->reloadAccountList());
        // Once read, neither another lock change nor a reload touches the store again.
        QCOMPARE(m_world->secureStore->reads, readsAfter);
    }

    void unlockAsksTheUserAndReadsTheList()
    {
        store({account("~a")}, "~a");
        m_world->secureStore->locked = true;
        m_cubit = makeCubit();

        // A dismissed prompt counts as one prompt but leaves the keyring locked.
        m_keyringLock->dismissPrompt = true;
        awaitTask(m_cubit->unlockKeyring());
        QCOMPARE(m_keyringLock->prompts, 1);
        QVERIFY(m_cubit->state().keyringLocked());

        m_keyringLock->dismissPrompt = false;
        // askToUnlockKeyring is not awaited; the test waits until the second prompt's unlock has
        // let the list be read.
        m_cubit->askToUnlockKeyring();
        QTRY_VERIFY(m_cubit->state().listReadable());
        QCOMPARE(m_keyringLock->prompts, 2);
        QCOMPARE(m_cubit->state().selectedAccountId(), QStringLiteral("~a"));
    }

    void noSignInStartsWhileTheListIsUnreadable_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("way");
        QTest::newRow("locked, name and password") << true << "password";
        QTest::newRow("locked, browser") << true << "browser";
        QTest::newRow("locked, browser's callback") << true << "callback";
        QTest::newRow("undecodable, name and password") << false << "password";
    }

    void noSignInStartsWhileTheListIsUnreadable()
    {
        QFETCH(bool, locked);
        QFETCH(QString, way);
        m_world->service.setAnswer("GET", "/oauth/request_token",
            FakeAnswer::text(200, "oauth_token=test-request-token&oauth_token_secret=test-request-secret"));
        m_world->service.setAnswer("POST", "/oauth/access_token", FakeAnswer::text(200, kAccessAnswer));
        if (locked) {
            store({account("~a")}, "~a");
            m_world->secureStore->locked = true;
        } else {
            // A lone "{" is an undecodable list, the other kind of unreadable.
            m_world->secureStore->items.insert("user-account-list", QStringLiteral("{"));
        }
        m_cubit = makeCubit();

        if (way == "password")
            awaitTask(m_cubit->handleAppLogin("someone", "pass word"));
        else if (way == "browser")
            awaitTask(m_cubit->requestToken());
        else
            awaitTask(m_cubit->handleWebLogin(
                QUrl("fluttertavlo://x-callback-url/login_callback?oauth_token=test-request-token")));

        const LoginState& login = m_cubit->state().loginState;
        QCOMPARE(login.errorText(), AppTexts::signInListUnreadable());
        // Each way fails with the same error and no flag left set, and neither OAuth endpoint is
        // ever asked.
        QVERIFY(!login.requestingToken && !login.requestingAccessToken && !login.signedIn());
        QVERIFY(m_world->service.requestsTo("/oauth/request_token").isEmpty());
        QVERIFY(m_world->service.requestsTo("/oauth/access_token").isEmpty());
    }

    void anUndecodableEntryLeavesTheOthersAndIsKept()
    {
        // Valid JSON, but lacking what an account needs, so this entry alone cannot be decoded.
        const QString broken = QStringLiteral(R"({"unique_id":"~x","profile":{}})");
        m_world->secureStore->items.insert("user-account-list",
            QStringLiteral("[%1,%2,%3]")
                .arg(account("~a").toJson().toJsonText(), broken, account("~b").toJson().toJsonText()));
        m_cubit = makeCubit();
        // The broken middle entry is skipped without a failure, and the two good ones keep their
        // order.
        QCOMPARE(idsOf(m_cubit->state().accounts), (QStringList {"~a", "~b"}));
        QVERIFY(!m_cubit->state().failure);

        const UserAccount added = account("~c");
        QVERIFY(awaitTask(m_cubit->addAccount(added.uniqueId, added.credentials, added.profile)));
        QCOMPARE(storedIds(), (QStringList {"~a", "~b", "~c"}));
        // Saving after the add writes the broken entry back in its raw text instead of dropping
        // it.
        QVERIFY(m_world->secureStore->items.value("user-account-list").contains(broken));
    }

    void theListModelFollowsTheState()
    {
        store({account("~a"), account("~b")}, "~b");
        m_cubit = makeCubit();
        AccountListModel model(m_cubit.get());
        // The model has one row per account in the state; row 1 is "~b", the stored selection.
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.data(model.index(1), AccountListModel::SelectedRole).toBool(), true);
        awaitTask(m_cubit->selectAccount(account("~a")));
        // After selecting "~a" the selected role moves to row 0 and leaves row 1.
        QCOMPARE(model.data(model.index(0), AccountListModel::SelectedRole).toBool(), true);
        QCOMPARE(model.data(model.index(1), AccountListModel::SelectedRole).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(AccountCubitTest)
#include "tst_account_cubit.moc"
