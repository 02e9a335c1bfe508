/*
 * Follows the desktop's colour-scheme preference through the xdg-desktop-portal Settings interface
 * on D-Bus, for this single setting. The constructor subscribes to SettingChanged and sends one
 * asynchronous Read. apply() sets prefersDark only for the value 1 and emits prefersDarkChanged
 * when it flips. readFinished is emitted when the Read replies or fails; without a bus connection,
 * the read counts as finished from the start and nothing is emitted.
 */
#include "common/DesktopColorScheme.h"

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
constexpr auto kKey = "color-scheme";
constexpr uint kPrefersDark = 1;

// Settings.Read wraps the value in a second variant; SettingChanged in one.
QVariant unwrapped(QVariant value)
{
    // Loops because the value can be wrapped in more than one QDBusVariant layer.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        m_readFinished = true;
        return;
    }
    // The subscription is made before the Read is sent, so a change that happens during the read
    // is not missed.
    m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
        QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read();
}

void DesktopColorScheme::read()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), QStringLiteral("Read"));
    call << QLatin1String(kGroup) << QLatin1String(kKey);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // An error means no portal, or one without the setting: the desktop
        // has no say and the colours stay light.
        if (!reply.isError() && !m_changedSinceRead) {
            apply(reply.argumentAt<0>().variant());
        }
        // Set even when the read failed, so whatever waits for the first frame is released either
        // way.
        m_readFinished = true;
        emit readFinished();
    });
}

void DesktopColorScheme::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != QLatin1String(kGroup) || key != QLatin1String(kKey))
        return;
    m_changedSinceRead = true;
    apply(value.variant());
}

void DesktopColorScheme::apply(const QVariant& value)
{
    bool isNumber = false;
    const uint scheme = unwrapped(value).toUInt(&isNumber);
    // For example, 0, 2 or a non-number all give light, and only 1 gives dark.
    const bool dark = isNumber && scheme == kPrefersDark;
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}

} // namespace tavlo
