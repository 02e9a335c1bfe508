#include "data/store/SecretServiceLocks.h"
#include "tests/common/AwaitTask.h"

#include <QTest>

using namespace tavlo;

// Runs on a session bus where no Secret Service runs (see
// run-without-secret-service.sh), as on a desktop whose keyring is KWallet.
class TestSecretServiceLocks : public QObject {
    Q_OBJECT

private slots:
    void withoutSecretServiceNothingIsHidden()
    {
        QCOMPARE(awaitTask(SecretServiceLocks::mayHide("flutter_secure_storage_service", "passcode")), false);
    }
};

QTEST_GUILESS_MAIN(TestSecretServiceLocks)
#include "tst_secret_service_locks.moc"
