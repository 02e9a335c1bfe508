/*
 * Asks fprintd over D-Bus for its default reader and then talks to that reader's object path.
 * enrolledKinds and authenticate both begin with defaultDevice. defaultDevice turns a missing
 * service, reader or enrolment into an empty path and throws on any other error. authenticate
 * claims the reader and listens for VerifyStatus, then starts a check of any finger. It waits for
 * the verifyFinished signal that onVerifyStatus emits on the final status, then stops and releases
 * the reader. m_verifying turns away a second authenticate while one is under way.
 */
#include "shell/lock/FprintdBiometricAuth.h"

#include "core/log/Logger.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusError>
#include <QDBusObjectPath>

#include <stdexcept>

namespace tavlo {

namespace {

// The errors that only mean there is no reader or nothing to check with.
bool meansNothingThere(const QDBusMessage& reply)
{
    // Compared exactly against the reply's error name; being a function-local static, the list is
    // built once.
    static const QStringList absent {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("net.reactivated.Fprint.Error.NoSuchDevice"),
        QStringLiteral("net.reactivated.Fprint.Error.NoEnrolledPrints")};
    return absent.contains(reply.errorName());
}

} // namespace

FprintdBiometricAuth::FprintdBiometricAuth(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

QCoro::Task<QString> FprintdBiometricAuth::defaultDevice()
{
    // A bus that is not connected reads as no reader rather than as an error.
    if (!m_bus.isConnected())
        co_return QString();
    const QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService),
        QLatin1String(kManagerPath), QLatin1String(kManagerInterface), QStringLiteral("GetDefaultDevice"));
    const QDBusPendingCall pending = m_bus.asyncCall(call);
    // An error reply arrives here as a message of another type, not as an exception.
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (meansNothingThere(reply))
            co_return QString();
        // Any other error name is thrown, so the caller can tell a broken service from an absent
        // one.
        throw std::runtime_error(("fprintd has no default device: " + reply.errorName()).toStdString());
    }
    // The first reply argument holds the reader's object path; a missing or mistyped argument
    // gives an empty path, which callers treat as no reader.
    co_return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

// Returns the raw reply, errors included, and leaves its reading to the caller.
QCoro::Task<QDBusMessage> FprintdBiometricAuth::callDevice(
    QString path, QString method, QVariantList arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), path, QLatin1String(kDeviceInterface), method);
    call.setArguments(arguments);
    const QDBusPendingCall pending = m_bus.asyncCall(call);
    co_return co_await pending;
}

QCoro::Task<QList<BiometricKind::Kind>> FprintdBiometricAuth::enrolledKinds()
{
    const QString device = co_await defaultDevice();
    if (device.isEmpty())
        co_return {};
    // An empty user name is the caller's own user.
    const QVariantList user {QString()};
    const QString list = QStringLiteral("ListEnrolledFingers");
    const QDBusMessage reply = co_await callDevice(device, list, user);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (meansNothingThere(reply))
            co_return {};
        throw std::runtime_error(("fprintd cannot list the fingers: " + reply.errorName()).toStdString());
    }
    // fprintd answers with the names of the enrolled fingers; an empty list means there is nothing
    // to verify with.
    if (reply.arguments().value(0).toStringList().isEmpty())
        co_return {};
    // Any number of enrolled fingers gives a single Fingerprint entry.
    co_return {BiometricKind::Kind::Fingerprint};
}

// g++ 12 mishandles temporaries inside a co_await expression, so every
// awaited call below takes named values only.
QCoro::Task<BiometricAuth::Result> FprintdBiometricAuth::authenticate(QString reason)
{
    Q_UNUSED(reason) // fprintd shows no text of ours
    if (m_verifying)
        co_return Result::Unavailable;
    m_verifying = true;
    const QString device = co_await defaultDevice();
    if (device.isEmpty()) {
        m_verifying = false;
        co_return Result::Unavailable;
    }
    const QVariantList user {QString()};
    const QVariantList none;
    const QString claim = QStringLiteral("Claim");
    const QDBusMessage claimed = co_await callDevice(device, claim, user);
    // A failed Claim ends here before any signal is connected, so nothing needs undoing.
    if (claimed.type() != QDBusMessage::ReplyMessage) {
        m_verifying = false;
        co_return Result::Unavailable;
    }
    const QString status = QStringLiteral("VerifyStatus");
    // Routes the reader's VerifyStatus signal to onVerifyStatus, which passes on only the final
    // status.
    m_bus.connect(QLatin1String(kService), device, QLatin1String(kDeviceInterface), status, this,
        SLOT(onVerifyStatus(QString, bool)));
    // Listening before the check starts: a finger already on the reader ends it at once.
    auto finished = qCoro(this, &FprintdBiometricAuth::verifyFinished);
    const QVariantList anyFinger {QStringLiteral("any")};
    const QString verifyStart = QStringLiteral("VerifyStart");
    const QDBusMessage started = co_await callDevice(device, verifyStart, anyFinger);
    // A failed VerifyStart leaves finished unawaited and skips VerifyStop, but the reader is still
    // released below.
    const bool running = started.type() == QDBusMessage::ReplyMessage;
    QString result;
    if (running)
        result = co_await std::move(finished);
    // Disconnected before stopping, so no status from this run reaches onVerifyStatus after the
    // wait.
    m_bus.disconnect(QLatin1String(kService), device, QLatin1String(kDeviceInterface), status, this,
        SLOT(onVerifyStatus(QString, bool)));
    const QString verifyStop = QStringLiteral("VerifyStop");
    const QString release = QStringLiteral("Release");
    if (running)
        co_await callDevice(device, verifyStop, none);
    // Every path that got past Claim reaches this Release, whether or not the verification
    // started.
    co_await callDevice(device, release, none);
    m_verifying = false;
    if (!running)
        co_return Result::Unavailable;
    // Only the final status verify-match counts as a match; any other final status is NotMatched.
    co_return result == QLatin1String("verify-match") ? Result::Matched : Result::NotMatched;
}

void FprintdBiometricAuth::onVerifyStatus(const QString& result, bool done)
{
    // Intermediate statuses with done false are ignored; only the final one ends the wait in
    // authenticate.
    if (done)
        emit verifyFinished(result);
}

} // namespace tavlo
