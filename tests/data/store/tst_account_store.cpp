/*
 * Tests SecretItems, which keeps the account list, widget credentials and passcode in a secret
 * store, together with UserAccount and AccountDirectory. Before every test, init() builds a fresh
 * FakeSecureStore and a SecretItems over it. The coroutines are driven to their end with
 * awaitTask, so a failure thrown inside a task arrives here as an exception. The fake's public
 * fields let a test plant raw stored text, lock the store, make reads fail and count writes.
 * errorLines counts logger events that mention a message, so tests can check that a failure was
 * logged.
 */
#include "common/WidgetCredentials.h"
#include "core/errors/AppError.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/log/RotatingLogFile.h"
#include "core/util/TemporaryDirectory.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/store/AccountDirectory.h"
#include "data/store/AppDirectories.h"
#include "data/store/SecretItems.h"
#include "tests/common/AwaitTask.h"
#include "tests/data/store/FakeSecureStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// Builds an account whose profile fields come from uniqueId and whose secret is the token with
// "-secret" appended. For example, account("fyjdyl", "t") gives profile id "fyjdyl-id" and secret
// "t-secret"; the JSON checks below expect exactly these values.
UserAccount account(const QString& uniqueId, const QString& token)
{
    UserProfile profile;
    profile.id = uniqueId + "-id";
    profile.uniqueId = uniqueId;
    profile.screenName = "Name of " + uniqueId;
    return {uniqueId, profile, {token, token + "-secret"}};
}

// Each event counts at most once, even if it has several matching lines. Events from earlier tests
// may still be in recentEvents, so callers compare a count taken before the call with one taken
// after, not with a fixed number.
int errorLines(const QString& message)
{
    int count = 0;
    for (const OutputEvent& event : logger().recentEvents())
        count += event.lines.join('\n').contains(message) ? 1 : 0;
    return count;
}

} // namespace

class TestAccountStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void accountListRoundTrip();
    void undecodableListFailsAndIsKept_data();
    void undecodableListFailsAndIsKept();
    void undecodableEntryIsSkippedAndKept();
    void unreadableListIsNeverOverwritten();
    void failedSaveReachesCaller();
    void widgetCredentialsKeepOneEntryPerAccount();
    void passcodeIsKeptAsSaltedHash();
    void lockedStoreFailsPasscodeCalls();
    void accountCopiesAndPlaceholder();
    void uniqueIdsThatNameFolders_data();
    void uniqueIdsThatNameFolders();
    void accountFolderStaysInsideApplicationSupport();
    void nothingTavloCreatesIsAnAccountId();

private:
    // Replaced in each init() and used as XDG_DATA_HOME, so each test's application-support folder
    // starts out empty.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with m_store, so a test can read and alter the raw items behind SecretItems.
    std::shared_ptr<FakeSecureStore> m_secrets;
    std::unique_ptr<SecretItems> m_store;
};

void TestAccountStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before any path is computed, so AppDataLocation and AccountDirectory resolve inside this
    // test's temporary folder.
    qputenv("XDG_DATA_HOME", m_dir->path().toUtf8());
    m_secrets = std::make_shared<FakeSecureStore>();
    m_store = std::make_unique<SecretItems>(m_secrets);
}

// An absent list reads as empty. A saved list reads back equal, and it is stored under
// "user-account-list" as a JSON array whose entries use the unique_id, profile and credentials
// keys.
void TestAccountStore::accountListRoundTrip()
{
    QCOMPARE(awaitTask(m_store->getAccountList()), QList<UserAccount> {});

    const QList<UserAccount> accounts {account("~XzdXX_fS7ZA", "token-one"), account("fyjdyl", "token-two")};
    awaitTask(m_store->saveAccountList(accounts));
    QCOMPARE(awaitTask(m_store->getAccountList()), accounts);

    const QJsonArray stored
        = QJsonDocument::fromJson(m_secrets->items.value("user-account-list").toUtf8()).array();
    QCOMPARE(stored.size(), 2);
    const QJsonObject first = stored.first().toObject();
    QCOMPARE(first.value("unique_id").toString(), QStringLiteral("~XzdXX_fS7ZA"));
    QCOMPARE(first.value("profile").toObject().value("unique_id").toString(), QStringLiteral("~XzdXX_fS7ZA"));
    QCOMPARE(first.value("credentials").toObject(),
        (QJsonObject {{"token", "token-one"}, {"tokenSecret", "token-one-secret"}}));
}

void TestAccountStore::undecodableListFailsAndIsKept_data()
{
    // Each row is stored text that cannot be decoded as an account array: cut short, an object
    // instead of an array, plain text, and an empty string.
    QTest::addColumn<QString>("stored");
    QTest::newRow("truncated") << QStringLiteral("[{\"unique_id\": ");
    QTest::newRow("not an array") << QStringLiteral(R"({"unique_id":"fyjdyl"})");
    QTest::newRow("not JSON") << QStringLiteral("accounts");
    QTest::newRow("empty") << QString();
}

// Reading must throw AppError with the unreadable-list text and must log exactly one line about
// it.
void TestAccountStore::undecodableListFailsAndIsKept()
{
    QFETCH(QString, stored);
    m_secrets->items.insert("user-account-list", stored);
    const int before = errorLines("getAccountList error");
    try {
        awaitTask(m_store->getAccountList());
        QFAIL("an undecodable list was read as a list");
    } catch (const AppError& error) {
        QCOMPARE(error.failure().message, AppTexts::accountsListUnreadable());
    }
    QCOMPARE(errorLines("getAccountList error"), before + 1);

    // A save after the failed read is refused, and writes stays 0. The text checked next is
    // therefore the planted one, not a rewrite.
    QVERIFY_THROWS_EXCEPTION(
        StoreFailure, awaitTask(m_store->saveAccountList({account("fyjdyl", "token-two")})));
    QCOMPARE(m_secrets->items.value("user-account-list"), stored);
    QCOMPARE(m_secrets->writes, 0);
}

void TestAccountStore::undecodableEntryIsSkippedAndKept()
{
    const QList<UserAccount> good {account("~XzdXX_fS7ZA", "token-one"), account("fyjdyl", "token-two")};
    // The planted array holds two good entries and three bad ones: an object without credentials,
    // a bare number, and an entry whose credentials are an array. Reading returns the two good
    // accounts and logs one line for each skipped entry, three in all.
    const QString broken = QStringLiteral(R"({ "unique_id": "a",  "profile": {}, "z": 1.50 })");
    const QString number = QStringLiteral("12");
    const QString replaced = QStringLiteral(R"({"unique_id":"abc","credentials":[]})");
    m_secrets->items.insert("user-account-list",
        QStringLiteral("[%1, %2,\n %3 ,%4,%5]")
            .arg(good[0].toJson().toJsonText(), broken, good[1].toJson().toJsonText(), number, replaced));
    const int before = errorLines("getAccountList left out an entry");
    QCOMPARE(awaitTask(m_store->getAccountList()), good);
    QCOMPARE(errorLines("getAccountList left out an entry"), before + 3);

    // The entry of "abc" gives way to the account signed in again.
    const QList<UserAccount> saved = good + QList {account("abc", "token-three")};
    awaitTask(m_store->saveAccountList(saved));
    const QString text = m_secrets->items.value("user-account-list");
    // The check uses the original spacing of broken, so saving is expected to keep skipped entries
    // as their original text rather than re-encode them.
    QVERIFY(text.contains(broken));
    QVERIFY(text.contains(',' + number + ']'));
    QVERIFY(!text.contains(replaced));
    QCOMPARE(awaitTask(m_store->getAccountList()), saved);
    // Two good accounts, the new account and the two kept texts make five entries.
    QCOMPARE(QJsonDocument::fromJson(m_secrets->items.value("user-account-list").toUtf8()).array().size(), 5);
}

// Save is refused while reads fail. It is still refused after reads work again, until a
// getAccountList call succeeds. After that, saving an empty list is allowed and really empties it,
// so SecretItems has to read the stored list before it may replace it.
void TestAccountStore::unreadableListIsNeverOverwritten()
{
    const QString stored = account("fyjdyl", "token-two").toJson().toJsonText();
    m_secrets->items.insert("user-account-list", '[' + stored + ']');
    m_secrets->readsFail = true;

    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store->getAccountList()));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store->saveAccountList({})));
    QCOMPARE(m_secrets->writes, 0);

    // The store works again, but a list built without the stored one must not replace it.
    m_secrets->readsFail = false;
    QVERIFY_THROWS_EXCEPTION(
        StoreFailure, awaitTask(m_store->saveAccountList({account("~XzdXX_fS7ZA", "token-one")})));
    QCOMPARE(m_secrets->writes, 0);

    QCOMPARE(awaitTask(m_store->getAccountList()).size(), 1);
    awaitTask(m_store->saveAccountList({}));
    QCOMPARE(awaitTask(m_store->getAccountList()).size(), 0);
}

void TestAccountStore::failedSaveReachesCaller()
{
    // This read succeeds and finds no list, so the list counts as loaded. Only the lock stands in
    // the way of the save that follows.
    QCOMPARE(awaitTask(m_store->getAccountList()).size(), 0);
    m_secrets->locked = true;
    QVERIFY_THROWS_EXCEPTION(
        StoreFailure, awaitTask(m_store->saveAccountList({account("fyjdyl", "token-two")})));
    QVERIFY(!m_secrets->items.contains("user-account-list"));
}

// Duplicate uniqueIds collapse into one entry, which holds the tokens of the last account given.
// The stored object is keyed by uniqueId, with token and secret fields, and
// WidgetCredentials::fromJson rejects an entry that lacks secret.
void TestAccountStore::widgetCredentialsKeepOneEntryPerAccount()
{
    awaitTask(m_store->setWidgetCredentials({account("fyjdyl", "old-token"),
        account("~XzdXX_fS7ZA", "token-one"), account("fyjdyl", "new-token")}));

    const QByteArray text = m_secrets->items.value("widget-credentials").toUtf8();
    QCOMPARE(QJsonDocument::fromJson(text).object(),
        (QJsonObject {{"fyjdyl", QJsonObject {{"token", "new-token"}, {"secret", "new-token-secret"}}},
            {"~XzdXX_fS7ZA", QJsonObject {{"token", "token-one"}, {"secret", "token-one-secret"}}}}));
    const auto decoded = WidgetCredentials::fromJson(text);
    QVERIFY(decoded);
    QCOMPARE(decoded->tokens("fyjdyl")->token, QStringLiteral("new-token"));
    QVERIFY(!WidgetCredentials::fromJson(R"({"fyjdyl":{"token":"t"}})"));

    // Clearing deletes the item instead of storing an empty object.
    awaitTask(m_store->clearWidgetCredentials());
    QVERIFY(!m_secrets->items.contains("widget-credentials"));
}

// The passcode is stored as a pbkdf2-sha256 string that does not contain the digits. Setting the
// same passcode twice yields different text, which shows a fresh salt each time. Setting nullopt
// deletes the item.
void TestAccountStore::passcodeIsKeptAsSaltedHash()
{
    QCOMPARE(awaitTask(m_store->hasPasscode()), false);
    QCOMPARE(awaitTask(m_store->verifyPasscode("1234")), false);

    awaitTask(m_store->setPasscode(QStringLiteral("1234")));
    const QString first = m_secrets->items.value("passcode");
    QVERIFY(first.startsWith("pbkdf2-sha256$"));
    QVERIFY(!first.contains("1234"));
    QCOMPARE(awaitTask(m_store->hasPasscode()), true);
    QCOMPARE(awaitTask(m_store->verifyPasscode("1234")), true);
    QCOMPARE(awaitTask(m_store->verifyPasscode("1235")), false);

    awaitTask(m_store->setPasscode(QStringLiteral("1234")));
    QVERIFY(m_secrets->items.value("passcode") != first);

    awaitTask(m_store->setPasscode(std::nullopt));
    QVERIFY(!m_secrets->items.contains("passcode"));
    QCOMPARE(awaitTask(m_store->hasPasscode()), false);

    // A bare value without the hash prefix must not be compared as plain text; verifyPasscode
    // throws instead.
    m_secrets->items.insert("passcode", "1234");
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store->verifyPasscode("1234")));
}

void TestAccountStore::lockedStoreFailsPasscodeCalls()
{
    // A lock must surface as StoreFailure instead of being read as "no passcode".
    m_secrets->locked = true;
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store->hasPasscode()));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store->setPasscode(QStringLiteral("1"))));
}

// copyWith takes a profile of the same uniqueId and leaves the account unchanged for a profile
// from another uniqueId. dummy() returns fixed placeholder values, and fromJson without
// credentials throws DecodingFailure.
void TestAccountStore::accountCopiesAndPlaceholder()
{
    const UserAccount original = account("fyjdyl", "token-two");
    UserProfile renamed = original.profile;
    renamed.screenName = "Renamed";
    QCOMPARE(original.copyWith(renamed).profile.screenName, QStringLiteral("Renamed"));
    QCOMPARE(original.copyWith(account("other", "t").profile), original);

    const UserAccount dummy = UserAccount::dummy();
    QCOMPARE(dummy.uniqueId, QStringLiteral("accountId"));
    QCOMPARE(dummy.profile.id, QStringLiteral("userId"));
    QCOMPARE(dummy.profile.uniqueId, QStringLiteral("uniqueId"));
    QCOMPARE(dummy.profile.screenName, QStringLiteral("name"));
    QCOMPARE(dummy.credentials, (Credentials {"token", "tokenSecret"}));

    QVERIFY_THROWS_EXCEPTION(DecodingFailure,
        UserAccount::fromJson(
            QJsonObject {{"unique_id", "a"}, {"profile", original.profile.toJson().toJsonObject()}}));
}

// Rows pair a candidate uniqueId with whether it may name an account folder. Up to 64 characters
// such as letters, digits, "~", "_", "." and "-" pass. Dot-only names, separators, spaces,
// non-ASCII text and the names of files and folders kept beside account folders are refused, in
// any letter case. A name that only begins like one of those, such as tmpfan, still passes.
void TestAccountStore::uniqueIdsThatNameFolders_data()
{
    QTest::addColumn<QString>("uniqueId");
    QTest::addColumn<bool>("safe");

    QTest::newRow("service id with tilde") << "~XzdXX_fS7ZA" << true;
    QTest::newRow("plain id") << "fyjdyl" << true;
    QTest::newRow("dots inside") << "a.b-c" << true;
    QTest::newRow("64 characters") << QString(64, 'a') << true;
    QTest::newRow("65 characters") << QString(65, 'a') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("current folder") << "." << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("path") << "../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("non-ASCII letter") << "名前" << false;
    QTest::newRow("the documents folder") << "Documents" << false;
    QTest::newRow("the documents folder in lower case") << "documents" << false;
    QTest::newRow("the temporary folder") << "tmp" << false;
    QTest::newRow("a name beginning like the temporary folder") << "tmpfan" << true;
    QTest::newRow("a box") << "draft_box.sqlite" << false;
    QTest::newRow("a box's write-ahead log") << "fav_user_box.sqlite-wal" << false;
    QTest::newRow("the state storage's shared memory") << "hydrated_box.sqlite-shm" << false;
    QTest::newRow("a box set aside") << "filter_box.sqlite.unreadable-20260101-120000-000" << false;
    QTest::newRow("the legacy state file") << ".hydrated_bloc.json" << false;
    QTest::newRow("the log") << "latest.log" << false;
    QTest::newRow("the log in upper case") << "LATEST.LOG" << false;
    QTest::newRow("a rotated log") << "2024-03-05-09-07-02-045.log" << false;
}

// Every refused id must also make AccountDirectory::path throw, so no folder path can be built
// from it.
void TestAccountStore::uniqueIdsThatNameFolders()
{
    QFETCH(QString, uniqueId);
    QFETCH(bool, safe);
    QCOMPARE(AccountDirectory::isSafeUniqueId(uniqueId), safe);
    if (!safe)
        QVERIFY_THROWS_EXCEPTION(StoreFailure, AccountDirectory::path(uniqueId));
}

// The account folder is the app data location plus the uniqueId, and remove deletes it along with
// nested content. A symlink whose name passes the id rules but which points outside must be
// refused by both path and remove, and its target must be left in place.
void TestAccountStore::accountFolderStaysInsideApplicationSupport()
{
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = AccountDirectory::path("fyjdyl");
    QCOMPARE(folder, support + "/fyjdyl");

    QVERIFY(QDir().mkpath(folder + "/nested"));
    QFile(folder + "/nested/state").open(QIODevice::WriteOnly);
    AccountDirectory::remove("fyjdyl");
    QVERIFY(!QFileInfo::exists(folder));
    // Removing a folder that is already gone must not throw.
    AccountDirectory::remove("fyjdyl");

    const QString outside = m_dir->path() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, support + "/linked"));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, AccountDirectory::path("linked"));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, AccountDirectory::remove("linked"));
    QVERIFY(QFileInfo::exists(outside));
}

void TestAccountStore::nothingTavloCreatesIsAnAccountId()
{
    // Everything that start-up, the logger and the photo tools put beside
    // the account folders, with the boxes open so SQLite's companions exist.
    const QString support = AppDirectories::applicationSupport();
    QFile legacy(support + '/' + CubitStorage::kLegacyFileName);
    QVERIFY(legacy.open(QIODevice::WriteOnly));
    legacy.write("not json");
    legacy.close();
    // Opening the boxes and the state storage creates the SQLite files and their companion files.
    // isLoaded is polled because loading may take turns of the event loop.
    RecordBoxes boxes(support);
    const auto storage = CubitStorage::build(support);
    QTRY_VERIFY(storage->isLoaded());
    // A fixed clock gives the rotated log a predictable name.
    QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    RotatingLogFile log(support, [&now] { return now; });
    // One event longer than rotationThreshold makes checkRotation rotate, so a rotated log exists
    // beside the current one.
    log.append({{QString(RotatingLogFile::rotationThreshold + 1, 'x')}, LogLevel::Error});
    log.checkRotation();
    AppDirectories::documents();
    TemporaryDirectory::path();

    const QStringList entries
        = QDir(support).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // A floor on the count keeps the loop below from passing when the setup created fewer entries
    // than expected.
    QVERIFY(entries.size() >= 17);
    // Every name found must fail the uniqueId check, so no account folder can collide with these
    // files and folders.
    for (const QString& entry : entries)
        QVERIFY2(!AccountDirectory::isSafeUniqueId(entry), qPrintable(entry));
}

// The organization and application names set here decide the AppDataLocation path that the folder
// tests compare against.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("me.orvane");
    QCoreApplication::setApplicationName("Tavlo");
    TestAccountStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_account_store.moc"
