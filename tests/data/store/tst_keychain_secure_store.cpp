#include "core/errors/StoreFailure.h"
#include "data/store/KeychainSecureStore.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

using namespace tavlo;

namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");

} // namespace

// Talks to a real Secret Service: a gnome-keyring of its own (see
// run-with-own-keyring.sh), since one test locks it.
class TestKeychainSecureStore : public QObject {
    Q_OBJECT

private slots:
    void itemsRoundTrip();
    void secretsLandInNoFile();
    // Last: the keyring stays locked.
    void lockedKeyringIsNoAbsentItem();

private:
    KeychainSecureStore m_store {"tavlo-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces)};
};

void TestKeychainSecureStore::itemsRoundTrip()
{
    QCOMPARE(awaitTask(m_store.read("absent")), std::nullopt);

    const QString value = QStringLiteral(R"([{"unique_id":"~XzdXX_fS7ZA","名前":"値"}])");
    awaitTask(m_store.write("user-account-list", value));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), value);

    awaitTask(m_store.write("user-account-list", "[]"));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), QStringLiteral("[]"));

    awaitTask(m_store.remove("user-account-list"));
    QCOMPARE(awaitTask(m_store.read("user-account-list")), std::nullopt);
    awaitTask(m_store.remove("user-account-list"));
}

void TestKeychainSecureStore::secretsLandInNoFile()
{
    const QByteArray secret = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    awaitTask(m_store.write("widget-credentials", QString::fromLatin1(secret)));

    // gnome-keyring encrypts its keyrings; a plain-file fallback would leave
    // the text readable under the home folder.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.size() < qint64 {10} * 1024 * 1024 && file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains(secret), qPrintable(file.fileName()));
    }
    awaitTask(m_store.remove("widget-credentials"));
}

void TestKeychainSecureStore::lockedKeyringIsNoAbsentItem()
{
    awaitTask(m_store.write("user-account-list", "[]"));
    const QDBusObjectPath collection = QDBusInterface(kSecretService, kServicePath, kServiceInterface)
                                           .call("ReadAlias", "default")
                                           .arguments()
                                           .value(0)
                                           .value<QDBusObjectPath>();
    const QDBusMessage locked = QDBusInterface(kSecretService, kServicePath, kServiceInterface)
                                    .call("Lock", QVariant::fromValue(QList<QDBusObjectPath> {collection}));
    QCOMPARE(locked.type(), QDBusMessage::ReplyMessage);

    // Nobody can answer the unlock prompt in the test session, as when the
    // user dismisses it.
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store.read("user-account-list")));
    QVERIFY_THROWS_EXCEPTION(StoreFailure, awaitTask(m_store.read("passcode")));
}

QTEST_GUILESS_MAIN(TestKeychainSecureStore)
#include "tst_keychain_secure_store.moc"
