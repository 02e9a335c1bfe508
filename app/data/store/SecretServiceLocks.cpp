/*
 * Answers whether Secret Service locks may hide a QtKeychain item, and asks the service to lift
 * them, over the session bus. Both public methods first check that the service owns its bus name.
 * They then search the item's attributes for locked items and read the default collection through
 * its alias. mayHide stops at the first lock found. unlock sends the locked items plus the default
 * collection in one Unlock call and, when the reply names a prompt, waits on SecretServicePrompt.
 * Every call goes through send, so any error reply becomes StoreFailure.
 */
#include "data/store/SecretServiceLocks.h"

#include "core/errors/StoreFailure.h"
#include "data/store/SecretServiceNames.h"
#include "data/store/SecretServicePrompt.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

#include <optional>

namespace tavlo {

namespace {

using namespace secretservice;

using Attributes = QMap<QString, QString>;

QDBusMessage serviceCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kBusName), QLatin1String(kServicePath),
        QLatin1String(kServiceInterface), QLatin1String(method));
}

// Any reply other than a normal reply, an error included, throws StoreFailure naming the called
// method and the error text.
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
    hasOwner << QLatin1String(kBusName);
    const QDBusMessage reply = co_await send(hasOwner);
    co_return reply.arguments().value(0).toBool();
}

QCoro::Task<QList<QDBusObjectPath>> lockedItems(QString service, QString key)
{
    // QtKeychain's attributes; it adds a "type" to each item, which any
    // value of matches here.
    QDBusMessage search = serviceCall("SearchItems");
    search << QVariant::fromValue(
        Attributes {{QStringLiteral("user"), key}, {QStringLiteral("server"), service}});
    const QDBusMessage reply = co_await send(search);
    const QList<QVariant> found = reply.arguments();
    // SearchItems answers with two lists, unlocked items then locked ones. Only the second is
    // used, and a reply of any other shape counts as nothing locked.
    co_return found.size() == 2 ? qdbus_cast<QList<QDBusObjectPath>>(found.at(1)) : QList<QDBusObjectPath>();
}

// None when there is no default collection yet ("/"): nothing can hide in it.
QCoro::Task<std::optional<QDBusObjectPath>> defaultCollection()
{
    QDBusMessage readAlias = serviceCall("ReadAlias");
    readAlias << QStringLiteral("default");
    const QDBusMessage alias = co_await send(readAlias);
    const QDBusObjectPath collection = qdbus_cast<QDBusObjectPath>(alias.arguments().value(0));
    if (collection.path().isEmpty() || collection.path() == QLatin1String("/"))
        co_return std::nullopt;
    co_return collection;
}

QCoro::Task<bool> defaultCollectionIsLocked()
{
    const std::optional<QDBusObjectPath> found = co_await defaultCollection();
    if (!found)
        co_return false;
    const QString collection = found->path();
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kBusName), collection,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(kCollectionInterface) << QStringLiteral("Locked");
    const QDBusMessage locked = co_await send(get);
    // Get returns the property wrapped in a variant, so it is unwrapped twice before the boolean
    // is read.
    co_return qdbus_cast<QDBusVariant>(locked.arguments().value(0)).variant().toBool();
}

void registerTypes()
{
    // The static runs the registration once per process; it lets the attribute map be marshalled
    // onto the bus as a dictionary of strings.
    static const QMetaType registered = qDBusRegisterMetaType<Attributes>();
    Q_UNUSED(registered);
}

} // namespace

QCoro::Task<bool> SecretServiceLocks::mayHide(QString service, QString key)
{
    registerTypes();
    const bool running = co_await secretServiceIsRunning();
    if (!running)
        co_return false;
    const QList<QDBusObjectPath> locked = co_await lockedItems(service, key);
    // A locked item already answers yes, so the default collection is only asked about when none
    // is found.
    if (!locked.isEmpty())
        co_return true;
    const bool collectionLocked = co_await defaultCollectionIsLocked();
    co_return collectionLocked;
}

QCoro::Task<bool> SecretServiceLocks::unlock(QString service, QString key)
{
    registerTypes();
    const bool running = co_await secretServiceIsRunning();
    if (!running)
        co_return true;
    // The default collection is added whether it is locked or not; the item search and the alias
    // lookup run one after the other.
    QList<QDBusObjectPath> objects = co_await lockedItems(service, key);
    const std::optional<QDBusObjectPath> collection = co_await defaultCollection();
    if (collection)
        objects.append(*collection);
    if (objects.isEmpty())
        co_return true;
    QDBusMessage unlock = serviceCall("Unlock");
    unlock << QVariant::fromValue(objects);
    const QDBusMessage reply = co_await send(unlock);
    // Unlock returns the objects it unlocked at once and a prompt path; only the prompt path is
    // read here.
    const QString prompt = qdbus_cast<QDBusObjectPath>(reply.arguments().value(1)).path();
    // "/": unlocked without asking the user.
    if (prompt.isEmpty() || prompt == QLatin1String("/"))
        co_return true;
    SecretServicePrompt asking(prompt);
    const bool completed = co_await asking.run();
    co_return completed;
}

} // namespace tavlo
