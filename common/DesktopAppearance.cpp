/*
 * Tracks the desktop's dark-colour and reduced-motion preferences through the xdg-desktop-portal
 * Settings interface on D-Bus. The constructor watches for the portal service and calls listen(),
 * which subscribes to SettingChanged and starts one asynchronous Read per setting. apply() turns
 * each answer or change into a boolean and emits that setting's signal only when the value flips.
 * readFinished fires once, after the first batch of reads has all replied or failed. Without a bus
 * connection both preferences stay off and the read counts as finished at once.
 */
#include "common/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace tavlo {

namespace {

constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.Settings";
constexpr auto kGroup = "org.freedesktop.appearance";

// Settings.Read wraps the value in a second variant; SettingChanged in one.
QVariant unwrapped(QVariant value)
{
    // Loops because the value can be wrapped in more than one QDBusVariant layer.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        m_readFinished = true;
        return;
    }
    // The portal may come later than this process, or again after it ended.
    auto* watcher = new QDBusServiceWatcher(
        QLatin1String(kService), m_bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &DesktopAppearance::listen);
    listen();
}

void DesktopAppearance::listen()
{
    // Subscribed again, so the bus matches the portal that is there now.
    const QString service = QLatin1String(kService);
    const QString path = QLatin1String(kPath);
    const QString interface = QLatin1String(kInterface);
    const QString signal = QStringLiteral("SettingChanged");
    const char* slot = SLOT(onSettingChanged(QString, QString, QDBusVariant));
    // Disconnecting first keeps a re-registered portal from delivering each change twice.
    m_bus.disconnect(service, path, interface, signal, this, slot);
    m_bus.connect(service, path, interface, signal, this, slot);
    for (Setting* setting : {&m_dark, &m_reducedMotion}) {
        // Clearing the flag lets the answers to these new reads count again.
        setting->changedSinceRead = false;
        read(*setting);
    }
}

void DesktopAppearance::read(Setting& setting)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), QStringLiteral("Read"));
    call << QLatin1String(kGroup) << QLatin1String(setting.key);
    // Counts reads in flight; readFinished waits for all of them, including reads that a
    // re-registration starts before the first batch has returned.
    ++m_readsUnanswered;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, &setting](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            // An error means no portal, or one without the setting: the
            // desktop has no say.
            if (!reply.isError() && !setting.changedSinceRead)
                apply(setting, reply.argumentAt<0>().variant());
            // The flag keeps readFinished from firing again when reads started after a portal
            // restart complete.
            if (--m_readsUnanswered == 0 && !m_readFinished) {
                m_readFinished = true;
                emit readFinished();
            }
        });
}

void DesktopAppearance::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != QLatin1String(kGroup))
        return;
    for (Setting* setting : {&m_dark, &m_reducedMotion}) {
        if (key == QLatin1String(setting->key)) {
            setting->changedSinceRead = true;
            apply(*setting, value.variant());
        }
    }
}

void DesktopAppearance::apply(Setting& setting, const QVariant& value)
{
    bool isNumber = false;
    const uint number = unwrapped(value).toUInt(&isNumber);
    // Anything but the exact on value, including a non-number, turns the preference off; for
    // example, a color-scheme of 2 gives off.
    const bool on = isNumber && number == setting.onValue;
    if (on == setting.on)
        return;
    setting.on = on;
    // Emits the setting's own signal through its member-function pointer.
    emit(this->*setting.changed)();
}

} // namespace tavlo
