/*
 * Exercises KeychainSecureStore and the Secret Service lock helpers against a live Secret Service
 * on the session bus. The helpers in the anonymous namespace speak D-Bus directly:
 * defaultCollection resolves the "default" alias, lock locks that collection, and
 * unlockWithPassword opens a plain session and passes the keyring password through gnome-keyring's
 * own interface. Each slot drives the store's coroutines to completion with awaitTask and shares
 * the one m_store member. QtTest runs the slots in declaration order, so any slot that needs an
 * unlocked keyring must be declared above the last one.
 */
#include "core/errors/StoreFailure.h"
#include "data/store/KeychainSecureStore.h"
#include "data/store/SecretServiceKeyringLock.h"
#include "data/store/SecretServiceLocks.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace tavlo;

namespace {

// Bus name, object path and interface of the Secret Service's root object, used by all three
// helpers below.
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");

// A secret as the Secret Service carries it, in a "plain" session.
struct PlainSecret {
    // Object path of the session returned by OpenSession; in a plain session the service takes
    // value as it is, without decrypting it.
    QDBusObjectPath session;
    // Algorithm parameters, left empty for the plain algorithm.
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// Marshals the D-Bus struct (oayays) in the field order the Secret Service expects; reordering the
// members would send a malformed secret.
QDBusArgument& operator<<(QDBusArgument& argument, const PlainSecret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

// Inverse of the operator above; qDBusRegisterMetaType needs both of them.
const QDBusArgument& operator>>(const QDBusArgument& argument, PlainSecret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

// An error reply or a reply with no arguments gives an empty QDBusObjectPath here rather than
// throwing, because value(0) then holds an invalid QVariant.
QDBusObjectPath defaultCollection()
{
    return QDBusInterface(kSecretService, kServicePath, kServiceInterface)
        .call("ReadAlias", "default")
        .arguments()
        .value(0)
        .value<QDBusObjectPath>();
}

// True only when the reply is a method return; the lists of locked objects and the prompt path in
// the reply are not inspected.
bool lock(const QDBusObjectPath& collection)
{
    return QDBusInterface(kSecretService, kServicePath, kServiceInterface)
               .call("Lock", QVariant::fromValue(QList<QDBusObjectPath> {collection}))
               .type()
        == QDBusMessage::ReplyMessage;
}

// Unlocks with the keyring's password (see run-with-own-keyring.sh), as the
// user does in the desktop's prompt: gnome-keyring's own interface for it.
bool unlockWithPassword(const QDBusObjectPath& collection)
{
    QDBusInterface service(kSecretService, kServicePath, kServiceInterface);
    // OpenSession takes a variant input, so an empty string is wrapped in QDBusVariant; the plain
    // algorithm uses no input.
    const QDBusMessage session
        = service.call("OpenSession", "plain", QVariant::fromValue(QDBusVariant(QString())));
    if (session.type() != QDBusMessage::ReplyMessage)
        return false;
    // The second reply argument is the session path; the first is the algorithm's output, which
    // the plain algorithm leaves unused.
    const PlainSecret password {
        session.arguments().value(1).value<QDBusObjectPath>(), {}, "tavlo-test-keyring", "text/plain"};
    // This interface is outside the Secret Service standard, so a service other than gnome-keyring
    // fails the call and the function returns false.
    QDBusInterface keyring(
        kSecretService, kServicePath, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface");
    return keyring
               .call(
                   "UnlockWithMasterPassword", QVariant::fromValue(collection), QVariant::fromValue(password))
               .type()
        == QDBusMessage::ReplyMessage;
}

} // namespace

// Lets PlainSecret travel inside a QVariant, which QVariant::fromValue(password) and
// qDBusRegisterMetaType both require.
Q_DECLARE_METATYPE(PlainSecret)

// Talks to a real Secret Service: a gnome-keyring of its own (see
// run-with-own-keyring.sh), since one test locks it.
class TestKeychainSecureStore : public QObject {
    Q_OBJECT

private slots:
    void itemsRoundTrip();
    void secretsLandInNoFile();
    // Locks the keyring and then unlocks it again, so it can run before the last slot.
    void lockChangesAreAnnounced();
    // Last: the keyring stays locked.
    void lockedKeyringIsNoAbsentItem();

private:
    // Each run uses a fresh UUID in the name, and every slot shares this single store.
    KeychainSecureStore m_store {"tavlo-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces)};
};

void TestKeychainSecureStore::itemsRoundTrip()
{
    // An item that was never written reads as nullopt without throwing while the keyring is
    // unlocked.
    QCOMPARE(awaitTask(m_store.read("absent")), std::nullopt);

    // Non-ASCII keys and values check that the text comes back unchanged after the round trip.
    const QString value = QStringLiteral(R"([{"unique_id":"~XzdXX_fS7ZA","名前":"値"}])");
    awaitTask(m_store.write("user-account-list", value));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), value);

    // Writing an existing key replaces its value.
    awaitTask(m_store.write("user-account-list", "[]"));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), QStringLiteral("[]"));

    awaitTask(m_store.remove("user-account-list"));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), std::nullopt);
    // Removing an item that is already gone must not throw.
    awaitTask(m_store.remove("user-account-list"));
}

void TestKeychainSecureStore::secretsLandInNoFile()
{
    // The value is random, so finding it in a file can only mean that this write put it there.
    const QByteArray secret = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    awaitTask(m_store.write("widget-credentials", QString::fromLatin1(secret)));

    // gnome-keyring encrypts its keyrings; a plain-file fallback would leave
    // the text readable under the home folder.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Files of 10 MiB (10 × 1024 × 1024 = 10485760 bytes) or larger, and files that cannot be
        // opened, are skipped.
        if (file.size() < qint64 {10} * 1024 * 1024 && file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains(secret), qPrintable(file.fileName()));
    }
    // Cleans up so that the later slots start without this item.
    awaitTask(m_store.remove("widget-credentials"));
}

void TestKeychainSecureStore::lockChangesAreAnnounced()
{
    // Registers PlainSecret before unlockWithPassword marshals one; this is the only slot that
    // sends a PlainSecret.
    qDBusRegisterMetaType<PlainSecret>();
    // The store holds a user-account-list item before the collection is locked.
    awaitTask(m_store.write("user-account-list", "[]"));
    const QDBusObjectPath collection = defaultCollection();
    SecretServiceKeyringLock keyringLock(QDBusConnection::sessionBus());
    // The spy is attached before locking so that the lock's changed signal is not missed.
    QSignalSpy changes(&keyringLock, &KeyringLock::changed);

    QVERIFY(lock(collection));
    // QTRY_VERIFY spins the event loop, which lets the D-Bus signal reach keyringLock.
    QTRY_VERIFY(!changes.isEmpty());
    // While the collection is locked, mayHide reports that the item could be hidden.
    QVERIFY(awaitTask(SecretServiceLocks::mayHide("flutter_secure_storage_service", "user-account-list")));
    // Nobody can answer the prompt in the test session, as when the user dismisses it.
    QCOMPARE(awaitTask(keyringLock.unlock()), false);

    // Clearing the spy makes only the unlock's signal count.
    changes.clear();
    QVERIFY(unlockWithPassword(collection));
    QTRY_VERIFY(!changes.isEmpty());
    // After the unlock, mayHide no longer reports the item as possibly hidden.
    QVERIFY(!awaitTask(SecretServiceLocks::mayHide("flutter_secure_storage_service", "user-account-list")));
    // Nothing locked: unlocked without a prompt.
    QCOMPARE(awaitTask(keyringLock.unlock()), true);
}

void TestKeychainSecureStore::lockedKeyringIsNoAbsentItem()
{
    // The read below hits an item that is stored but locked, not one that is absent.
    awaitTask(m_store.write("user-account-list", "[]"));
    QVERIFY(lock(defaultCollection()));

    // Nobody can answer the unlock prompt in the test session, as when the
    // user dismisses it.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store.read("user-account-list")));
    // A key this slot never wrote also throws instead of reading as nullopt, unlike the unlocked
    // case in the first slot.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store.read("passcode")));
}

// Creates only a QCoreApplication, whose event loop is enough for the D-Bus signals and the
// coroutines.
QTEST_GUILESS_MAIN(TestKeychainSecureStore)
#include "tst_keychain_secure_store.moc"
