/*
 * Offers the widget process's requests on the session bus and sends them from a second start. Each
 * slot builds a WidgetRequest through its checking factories, and Edit and Remove are checked
 * against the list the Placed callback returns at that moment. carryOut then hands a valid request
 * to the Perform callback. A refused request or a failed registry write becomes a D-Bus error
 * reply when the call came over the bus. forwardRequest is the sending side: it packs the request
 * into the matching method call and waits for the answer.
 */
#include "WidgetBusService.h"

#include "WidgetFamilies.h"

#include "common/TavloNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <stdexcept>

namespace tavlo {

WidgetBusService::WidgetBusService(Perform perform, Placed placed, QObject* parent)
    : QObject(parent)
    , m_perform(std::move(perform))
    , m_placed(std::move(placed))
{
}

bool WidgetBusService::publish(QDBusConnection bus)
{
    // Only slots marked Q_SCRIPTABLE are exported. A disconnected bus returns false before
    // anything is registered.
    return bus.isConnected()
        && bus.registerObject(
            QLatin1String(names::kWidgetObjectPath), this, QDBusConnection::ExportScriptableSlots);
}

QString WidgetBusService::Add(const QString& family, const QString& account, const QString& source)
{
    QString error;
    // When the factory gives nothing, error holds its reason, and carryOut sends that reason back.
    const std::optional<WidgetRequest> request = WidgetRequest::add(family, account, source, &error);
    return carryOut(request, error);
}

void WidgetBusService::Edit(const QString& id)
{
    QString error;
    // m_placed is asked on every call, so the id is checked against the widgets as they stand now.
    carryOut(WidgetRequest::onInstance(WidgetRequest::Kind::Edit, id, m_placed(), &error), error);
}

void WidgetBusService::Remove(const QString& id)
{
    QString error;
    carryOut(WidgetRequest::onInstance(WidgetRequest::Kind::Remove, id, m_placed(), &error), error);
}

void WidgetBusService::Reload()
{
    carryOut(WidgetRequest::plain(WidgetRequest::Kind::Reload), QString());
}

void WidgetBusService::Compose()
{
    carryOut(WidgetRequest::plain(WidgetRequest::Kind::Compose), QString());
}

QString WidgetBusService::carryOut(const std::optional<WidgetRequest>& request, const QString& error)
{
    if (!request) {
        // A direct call, not over the bus, gets no error reply, only the empty string.
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, error);
        return QString();
    }
    try {
        // Whatever Perform answers, such as Add's new id, goes back as the method's return value.
        return m_perform(*request);
    } catch (const std::runtime_error& failure) {
        // The registry could not be written: the asker hears it, nothing throws past the bus.
        if (calledFromDBus())
            sendErrorReply(QDBusError::Failed, QString::fromUtf8(failure.what()));
        return QString();
    }
}

bool widgetProcessRuns(QDBusConnection bus)
{
    // Asks the bus daemon whether the widget's name currently has an owner.
    return bus.isConnected() && bus.interface()->isServiceRegistered(QLatin1String(names::kWidgetBusName));
}

std::optional<QString> forwardRequest(QDBusConnection bus, const WidgetRequest& request, QString* error)
{
    const auto call = [](const char* method) {
        return QDBusMessage::createMethodCall(QLatin1String(names::kWidgetBusName),
            QLatin1String(names::kWidgetObjectPath), QLatin1String(names::kWidgetInterface),
            QLatin1String(method));
    };
    QDBusMessage message;
    switch (request.kind) {
    case WidgetRequest::Kind::Add:
        message = call("Add");
        // Add always carries three strings, so an unset account or source is sent as an empty
        // string.
        message << widgetFamilyText(request.family) << request.configuration.accountId.value_or(QString())
                << request.configuration.sourceKey.value_or(QString());
        break;
    case WidgetRequest::Kind::Edit:
        message = call("Edit");
        message << request.instanceId;
        break;
    case WidgetRequest::Kind::Remove:
        message = call("Remove");
        message << request.instanceId;
        break;
    case WidgetRequest::Kind::Reload:
        message = call("Reload");
        break;
    case WidgetRequest::Kind::Compose:
        message = call("Compose");
        break;
    }
    // Blocks until the reply arrives. A timeout or a missing service also comes back as an
    // ErrorMessage, so the branch below handles it.
    const QDBusMessage reply = bus.call(message);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (error)
            *error = reply.errorMessage();
        return std::nullopt;
    }
    const QList<QVariant> arguments = reply.arguments();
    // Void methods reply with no arguments, which gives the empty string; Add's reply carries the
    // id.
    return arguments.isEmpty() ? QString() : arguments.first().toString();
}

} // namespace tavlo
