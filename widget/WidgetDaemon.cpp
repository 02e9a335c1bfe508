/*
 * Runs the widget process around a TimelineScheduler and one single-shot QTimer that calls wake.
 * The scheduler gets four callbacks: one fetches an instance's timeline, one reads the clock, one
 * emits entryShown, and one re-arms the timer. Each wake first re-reads the placed widgets from
 * the instance file. It then gives their configured feed files to the provider and their ids to
 * the scheduler, lets the scheduler act, and re-arms the timer at the scheduler's next wake. start
 * must run first: it claims the bus name, subscribes to the reload signal and does the first wake.
 */
#include "WidgetDaemon.h"

#include "common/TavloNames.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetInstances.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <algorithm>

namespace tavlo {

WidgetDaemon::WidgetDaemon(BrowseProvider& provider, QObject* parent)
    : QObject(parent)
    , m_provider(provider)
    , m_scheduler([this](QString id) { return timelineOf(std::move(id)); }, &QDateTime::currentDateTimeUtc,
          [this](const QString& id, const BrowseEntry& entry) { emit entryShown(id, entry); }, [this] { arm(); })
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WidgetDaemon::wake);
}

bool WidgetDaemon::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // DontQueueService with DontAllowReplacement makes a second process fail here at once, instead
    // of waiting in line for the name or taking it over.
    if (bus.interface()->registerService(QLatin1String(names::kWidgetBusName),
            QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement)
        != QDBusConnectionInterface::ServiceRegistered)
        return false;
    // An empty service name accepts the reload signal from any sender on the bus.
    bus.connect(QString(), QLatin1String(names::kWidgetCenterPath),
        QLatin1String(names::kWidgetCenterInterface), QLatin1String(names::kWidgetCenterReload), this,
        SLOT(reloadAllTimelines()));
    wake();
    return true;
}

void WidgetDaemon::reloadAllTimelines()
{
    m_scheduler.reloadAll();
    wake();
}

void WidgetDaemon::registryChanged(const QString& changedId)
{
    readInstances();
    // An empty id only re-reads the list; no single timeline is forced.
    if (!changedId.isEmpty())
        m_scheduler.reload(changedId);
    wakeScheduler();
}

void WidgetDaemon::wake()
{
    readInstances();
    wakeScheduler();
}

void WidgetDaemon::readInstances()
{
    QStringList ids;
    const QList<WidgetInstance> instances = widgetInstances::read(widgetInstances::defaultPath());
    for (const WidgetInstance& instance : instances)
        ids.append(instance.id);
    m_provider.setConfiguredFeedFiles(configuredFeedFileNames(instances, loadCatalog()));
    m_scheduler.setInstances(ids);
}

void WidgetDaemon::wakeScheduler()
{
    m_scheduler.wake();
    arm();
}

void WidgetDaemon::arm()
{
    const qint64 wait = QDateTime::currentDateTimeUtc().msecsTo(m_scheduler.nextWake());
    // A wake already past gives a negative wait, clamped to 0 so the timer fires on the next loop
    // pass (e.g. 2500 ms late starts a 0 ms timer). A far wake is capped at the longest sleep, so
    // the scheduler is asked again by then.
    m_timer.start(int(std::clamp<qint64>(wait, 0, TimelineScheduler::kLongestSleepSeconds * 1000)));
}

QCoro::Task<BrowseTimeline> WidgetDaemon::timelineOf(QString instanceId)
{
    const QList<WidgetInstance> instances = widgetInstances::read(widgetInstances::defaultPath());
    const auto it = std::find_if(instances.cbegin(), instances.cend(),
        [&instanceId](const WidgetInstance& instance) { return instance.id == instanceId; });
    // An id missing from the file still gets a timeline, built from a default instance's
    // configuration. An unknown family text falls back to Medium.
    const WidgetInstance instance = it == instances.cend() ? WidgetInstance {} : *it;
    co_return co_await m_provider.timeline(
        instance.configuration, widgetFamilyFromText(instance.family).value_or(WidgetFamily::Medium));
}

} // namespace tavlo
