#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

namespace tavlo {

// Whether the desktop prefers dark colours: the "color-scheme" setting of
// "org.freedesktop.appearance" that xdg-desktop-portal offers, read once and
// then followed. 1 is dark; 0 (no preference), 2 (light), anything else and
// no portal at all count as light.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    // Talks to the portal over the bus (the session bus in the application).
    explicit DesktopColorScheme(QDBusConnection bus, QObject* parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }
    bool isReadFinished() const { return m_readFinished; }

signals:
    void prefersDarkChanged();
    // The first read has its answer (or failed): from now on prefersDark is
    // the desktop's, so a first frame drawn after it does not flash.
    void readFinished();

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read();
    void apply(const QVariant& value);

    QDBusConnection m_bus;
    bool m_prefersDark = false;
    // A change announced while the first read was under way is newer than
    // the read's answer.
    bool m_changedSinceRead = false;
    bool m_readFinished = false;
};

} // namespace tavlo
