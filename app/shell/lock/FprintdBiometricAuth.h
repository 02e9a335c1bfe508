#pragma once

#include "shell/lock/BiometricAuth.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace tavlo {

// Fingerprints through fprintd on the system bus: its default reader, the
// fingers the user enrolled, and one verification at a time. Without fprintd
// or a reader there is nothing enrolled.
class FprintdBiometricAuth : public QObject, public BiometricAuth {
    Q_OBJECT

public:
    static constexpr auto kService = "net.reactivated.Fprint";
    static constexpr auto kManagerPath = "/net/reactivated/Fprint/Manager";
    static constexpr auto kManagerInterface = "net.reactivated.Fprint.Manager";
    static constexpr auto kDeviceInterface = "net.reactivated.Fprint.Device";

    // bus: the system bus, or a stand-in for it.
    explicit FprintdBiometricAuth(QDBusConnection bus, QObject* parent = nullptr);

    QCoro::Task<QList<BiometricKind::Kind>> enrolledKinds() override;
    QCoro::Task<Result> authenticate(QString reason) override;

signals:
    void verifyFinished(const QString& result);

private slots:
    void onVerifyStatus(const QString& result, bool done);

private:
    // The default reader's object path; empty when there is none.
    QCoro::Task<QString> defaultDevice();
    QCoro::Task<QDBusMessage> callDevice(QString path, QString method, QVariantList arguments);

    QDBusConnection m_bus;
    bool m_verifying = false;
};

} // namespace tavlo
