#include "data/store/SecretServiceLocks.h"

#include "core/errors/StoreFailure.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

namespace tavlo {

namespace {

constexpr auto kSecretService = "org.freedesktop.secrets";
constexpr auto kServicePath = "/org/freedesktop/secrets";
constexpr auto kServiceInterface = "org.freedesktop.Secret.Service";
constexpr auto kCollectionInterface = "org.freedesktop.Secret.Collection";

using Attributes = QMap<QString, QString>;

QDBusMessage serviceCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kSecretService), QLatin1String(kServicePath),
        QLatin1String(kServiceInterface), QLatin1String(method));
}

QCoro::Task<QDBusMessage> send(QDBusMessage call)
{
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw StoreFailure(
            QStringLiteral("cannot ask the session bus %1: %2").arg(call.member(), reply.errorMessage()));
    co_return reply;
}

// QtKeychain's Secret Service backend starts the service when it is not
// running, so a Secret Service that is not running was not asked: QtKeychain
// took another backend, whose answers hold no such locks.
QCoro::Task<bool> secretServiceIsRunning()
{
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    hasOwner << QLatin1String(kSecretService);
    const QDBusMessage reply = co_await send(hasOwner);
    co_return reply.arguments().value(0).toBool();
}

QCoro::Task<bool> hasLockedItem(QString service, QString key)
{
    // QtKeychain's attributes; it adds a "type" to each item, which any
    // value of matches here.
    QDBusMessage search = serviceCall("SearchItems");
    search << QVariant::fromValue(
        Attributes {{QStringLiteral("user"), key}, {QStringLiteral("server"), service}});
    const QDBusMessage reply = co_await send(search);
    const QList<QVariant> found = reply.arguments();
    co_return found.size() == 2 && !qdbus_cast<QList<QDBusObjectPath>>(found.at(1)).isEmpty();
}

QCoro::Task<bool> defaultCollectionIsLocked()
{
    QDBusMessage readAlias = serviceCall("ReadAlias");
    readAlias << QStringLiteral("default");
    const QDBusMessage alias = co_await send(readAlias);
    const QString collection = qdbus_cast<QDBusObjectPath>(alias.arguments().value(0)).path();
    // "/" means there is no default collection yet: nothing can hide in it.
    if (collection.isEmpty() || collection == QLatin1String("/"))
        co_return false;
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kSecretService), collection,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(kCollectionInterface) << QStringLiteral("Locked");
    const QDBusMessage locked = co_await send(get);
    co_return qdbus_cast<QDBusVariant>(locked.arguments().value(0)).variant().toBool();
}

} // namespace

QCoro::Task<bool> SecretServiceLocks::mayHide(QString service, QString key)
{
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered);
    const bool running = co_await secretServiceIsRunning();
    if (!running)
        co_return false;
    const bool itemLocked = co_await hasLockedItem(service, key);
    if (itemLocked)
        co_return true;
    const bool collectionLocked = co_await defaultCollectionIsLocked();
    co_return collectionLocked;
}

} // namespace tavlo
