/*
 * Receives org.freedesktop.Application calls and turns them into HostChannels work or signals.
 * Open splits the URIs into files and links, delivers both, then asks for activation.
 * ActivateAction maps the three known action names to settings, compose or quit.
 */
#include "ApplicationService.h"

#include "HostChannels.h"
#include "LaunchRequest.h"
#include "OpenedItems.h"

#include <QDBusError>

namespace tavlo {

ApplicationService::ApplicationService(HostChannels& channels, QObject* parent)
    : QObject(parent)
    , m_channels(channels)
{
}

void ApplicationService::Activate(const QVariantMap&)
{
    emit activationRequested();
}

void ApplicationService::Open(const QStringList& uris, const QVariantMap&)
{
    const OpenedItems items = OpenedItems::fromUris(uris);
    m_channels.deliverOpenFiles(items.files);
    m_channels.deliverOpenLinks(items.links);
    emit activationRequested();
}

void ApplicationService::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&)
{
    // An unknown name is answered with a D-Bus error only when the call came over the bus; a
    // direct call from inside the process is ignored.
    if (actionName == QLatin1String(LaunchRequest::kSettingsAction))
        m_channels.presentSettings();
    else if (actionName == QLatin1String(LaunchRequest::kComposeAction))
        m_channels.presentCompose();
    else if (actionName == QLatin1String(LaunchRequest::kQuitAction))
        emit quitRequested();
    else if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unknown action: %1").arg(actionName));
}

} // namespace tavlo
