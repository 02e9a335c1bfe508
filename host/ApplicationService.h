#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace tavlo {

class HostChannels;

// org.freedesktop.Application on the session bus: later starts of Tavlo (and
// the desktop) reach the running instance through it. It carries URIs and
// action names as data only; the only actions are "settings", "compose" and
// "quit".
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationService(HostChannels& channels, QObject* parent = nullptr);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(
        const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

signals:
    // The window should come to the front, shown again if it was closed.
    void activationRequested();
    void quitRequested();

private:
    HostChannels& m_channels;
};

} // namespace tavlo
