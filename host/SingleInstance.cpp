#include "SingleInstance.h"

#include "ApplicationService.h"
#include "LaunchRequest.h"

#include "common/TavloNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>

#include <chrono>

namespace tavlo {

namespace {

constexpr auto kApplicationInterface = "org.freedesktop.Application";
// A second start must be gone within a second even when the first one hangs.
// The calls share one deadline, so a first instance still busy starting up has
// as long as possible to answer.
constexpr std::chrono::milliseconds kForwardDeadline {800};

QDBusMessage applicationCall(const char* method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        names::kApplicationId, names::kObjectPath, kApplicationInterface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

SingleInstance::Role SingleInstance::claim(ApplicationService& service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Role::Standalone;
    // The object goes up before the name, so nobody who sees the name finds it missing.
    if (!bus.registerObject(names::kObjectPath, &service, QDBusConnection::ExportScriptableSlots))
        return Role::Standalone;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(names::kApplicationId, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Role::Primary;
    bus.unregisterObject(names::kObjectPath);
    return reply.isValid() ? Role::Secondary : Role::Standalone;
}

bool SingleInstance::forward(const LaunchRequest& request)
{
    const QVariantMap platformData;
    QList<QDBusMessage> calls;
    if (!request.uris.isEmpty())
        calls << applicationCall("Open", {request.uris, platformData});
    if (!request.action.isEmpty())
        calls << applicationCall("ActivateAction", {request.action, QVariantList(), platformData});
    if (calls.isEmpty())
        calls << applicationCall("Activate", {platformData});

    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDeadlineTimer deadline(kForwardDeadline);
    for (const QDBusMessage& call : calls) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            return false;
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(remaining));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
    }
    return true;
}

} // namespace tavlo
