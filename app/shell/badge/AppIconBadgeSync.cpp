#include "shell/badge/AppIconBadgeSync.h"

#include "shell/badge/SelectedAccountNotification.h"

#include <QMetaObject>

namespace tavlo {

AppIconBadgeSync::AppIconBadgeSync(
    SelectedAccountNotification& counters, QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_counters(counters)
    , m_launcher(std::move(bus))
{
    connect(&counters, &SelectedAccountNotification::notificationChanged, this, &AppIconBadgeSync::sync);
    // A badge left by an earlier run is replaced at once, even by 0.
    QMetaObject::invokeMethod(this, &AppIconBadgeSync::sync, Qt::QueuedConnection);
}

void AppIconBadgeSync::sync()
{
    const qint64 total = m_counters.total();
    if (m_shown == total)
        return;
    m_shown = total;
    m_launcher.setBadgeCount(total);
}

} // namespace tavlo
