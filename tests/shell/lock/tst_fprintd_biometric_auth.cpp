#include "shell/lock/FprintdBiometricAuth.h"
#include "tests/common/AwaitTask.h"

#include <QDBusConnection>
#include <QTest>

using namespace tavlo;

// Fingerprints without fprintd: nothing enrolled, no check to ask for.
class TestFprintdBiometricAuth : public QObject {
    Q_OBJECT

private slots:
    void withoutFprintd_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("a bus without fprintd") << true;
        QTest::newRow("no bus") << false;
    }

    void withoutFprintd()
    {
        QFETCH(bool, connected);
        if (connected && !QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run inside dbus-run-session)");
        // The session bus of the test stands in for the system bus.
        FprintdBiometricAuth auth(
            connected ? QDBusConnection::sessionBus() : QDBusConnection(QStringLiteral("no such bus")));
        QVERIFY(awaitTask(auth.enrolledKinds()).isEmpty());
        QCOMPARE(
            awaitTask(auth.authenticate(QStringLiteral("Unlock Tavlo"))), BiometricAuth::Result::Unavailable);
    }
};

QTEST_GUILESS_MAIN(TestFprintdBiometricAuth)
#include "tst_fprintd_biometric_auth.moc"
