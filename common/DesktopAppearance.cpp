#include "common/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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
    m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
        QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(m_dark);
    read(m_reducedMotion);
}

void DesktopAppearance::read(Setting& setting)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), QStringLiteral("Read"));
    call << QLatin1String(kGroup) << QLatin1String(setting.key);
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
            if (--m_readsUnanswered == 0) {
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
    const bool on = isNumber && number == setting.onValue;
    if (on == setting.on)
        return;
    setting.on = on;
    emit(this->*setting.changed)();
}

} // namespace tavlo
