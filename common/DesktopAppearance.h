#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

namespace tavlo {

// What the desktop prefers of the application's looks: dark colours and
// reduced motion, the "color-scheme" and "reduced-motion" settings of
// "org.freedesktop.appearance" that xdg-desktop-portal offers, read at the
// start and whenever the portal comes on the bus, and followed. A colour scheme of 1 is dark; 0 (no
// preference), 2 (light), anything else and no portal at all count as light. A reduced motion of 1 asks for
// it; anything else, a portal without the setting (Debian 12's) and no portal at all leave motion as it is.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    // Talks to the portal over the bus (the session bus in the application).
    explicit DesktopAppearance(QDBusConnection bus, QObject* parent = nullptr);

    bool prefersDark() const { return m_dark.on; }
    bool prefersReducedMotion() const { return m_reducedMotion.on; }
    bool isReadFinished() const { return m_readFinished; }

signals:
    void prefersDarkChanged();
    void prefersReducedMotionChanged();
    // The first reads have their answers (or failed): from now on both are
    // the desktop's, so a first frame drawn after it does not flash.
    void readFinished();

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    struct Setting {
        const char* key;
        // The value that turns the preference on.
        uint onValue;
        void (DesktopAppearance::*changed)();
        bool on = false;
        // A change announced while the first read was under way is newer
        // than the read's answer.
        bool changedSinceRead = false;
    };

    // Follows the portal's changes and reads both settings.
    void listen();
    void read(Setting& setting);
    void apply(Setting& setting, const QVariant& value);

    QDBusConnection m_bus;
    Setting m_dark {"color-scheme", 1, &DesktopAppearance::prefersDarkChanged};
    Setting m_reducedMotion {"reduced-motion", 1, &DesktopAppearance::prefersReducedMotionChanged};
    int m_readsUnanswered = 0;
    bool m_readFinished = false;
};

} // namespace tavlo
