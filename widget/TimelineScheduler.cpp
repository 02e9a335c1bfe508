#include "TimelineScheduler.h"

#include <algorithm>

namespace tavlo {

namespace {

// The latest entry not after now; the first when all lie ahead.
const BrowseEntry* currentEntry(const BrowseTimeline& timeline, const QDateTime& now)
{
    const BrowseEntry* current = nullptr;
    for (const BrowseEntry& entry : timeline.entries) {
        if (entry.date <= now && (!current || entry.date >= current->date))
            current = &entry;
    }
    if (!current && !timeline.entries.isEmpty())
        current = &timeline.entries.first();
    return current;
}

} // namespace

TimelineScheduler::TimelineScheduler(Fetch fetch, Clock clock, EntryChanged entryChanged)
    : m_fetch(std::move(fetch))
    , m_clock(std::move(clock))
    , m_entryChanged(std::move(entryChanged))
{
}

void TimelineScheduler::setInstances(const QStringList& instanceIds)
{
    for (auto it = m_instances.begin(); it != m_instances.end();) {
        if (instanceIds.contains(it.key()))
            ++it;
        else
            it = m_instances.erase(it);
    }
    for (const QString& id : instanceIds) {
        if (!m_instances.contains(id))
            m_instances.insert(id, Instance {});
    }
}

void TimelineScheduler::reloadAll()
{
    if (!m_reloadAt)
        m_reloadAt = m_clock().addSecs(kCoalesceSeconds);
}

void TimelineScheduler::reload(const QString& instanceId)
{
    const auto it = m_instances.find(instanceId);
    if (it == m_instances.end())
        return;
    if (it->inFlight)
        it->dirty = true;
    else
        it->askAfter = m_clock();
}

void TimelineScheduler::wake()
{
    const QDateTime now = m_clock();
    const bool reload = m_reloadAt && *m_reloadAt <= now;
    if (reload)
        m_reloadAt.reset();
    for (const QString& id : m_instances.keys()) {
        Instance& instance = m_instances[id];
        if (instance.inFlight && instance.watchdogAt <= now) {
            instance.inFlight = false;
            instance.dirty = false;
            ++instance.call;
            instance.askAfter = now.addSecs(kRetrySeconds);
        }
        const bool due = !instance.timeline || instance.askAfter <= now;
        if (reload || (due && !instance.inFlight))
            ask(id);
    }
    for (auto it = m_instances.begin(); it != m_instances.end(); ++it)
        showCurrent(it.key(), it.value(), now);
}

QDateTime TimelineScheduler::nextWake() const
{
    const QDateTime now = m_clock();
    QDateTime next = now.addSecs(kLongestSleepSeconds);
    if (m_reloadAt)
        next = std::min(next, *m_reloadAt);
    for (const Instance& instance : m_instances) {
        if (instance.inFlight)
            next = std::min(next, instance.watchdogAt);
        else if (instance.askAfter.isValid())
            next = std::min(next, instance.askAfter);
        if (!instance.timeline)
            continue;
        for (const BrowseEntry& entry : instance.timeline->entries) {
            if (entry.date > now)
                next = std::min(next, entry.date);
        }
    }
    return std::max(next, now);
}

std::optional<BrowseEntry> TimelineScheduler::shownEntry(const QString& instanceId) const
{
    const auto it = m_instances.constFind(instanceId);
    if (it == m_instances.cend() || !it->timeline)
        return std::nullopt;
    const BrowseEntry* entry = currentEntry(*it->timeline, m_clock());
    if (!entry)
        return std::nullopt;
    return *entry;
}

bool TimelineScheduler::isFetching(const QString& instanceId) const
{
    const auto it = m_instances.constFind(instanceId);
    return it != m_instances.cend() && it->inFlight;
}

void TimelineScheduler::ask(const QString& id)
{
    Instance& instance = m_instances[id];
    if (instance.inFlight) {
        // One call at a time; the one running is followed by one more.
        instance.dirty = true;
        return;
    }
    instance.inFlight = true;
    instance.watchdogAt = m_clock().addSecs(kWatchdogSeconds);
    run(id, ++instance.call);
}

QCoro::Task<> TimelineScheduler::run(QString id, int call)
{
    BrowseTimeline timeline = co_await m_fetch(id);
    const auto it = m_instances.find(id);
    if (it == m_instances.end() || it->call != call)
        co_return;
    it->inFlight = false;
    it->timeline = std::move(timeline);
    it->askAfter = it->timeline->reloadAfter;
    // A new timeline is shown even when its entry has the old one's date.
    it->shownDate.reset();
    showCurrent(id, *it, m_clock());
    if (it->dirty) {
        it->dirty = false;
        ask(id);
    }
}

void TimelineScheduler::showCurrent(const QString& id, Instance& instance, const QDateTime& now)
{
    if (!instance.timeline)
        return;
    const BrowseEntry* entry = currentEntry(*instance.timeline, now);
    if (!entry)
        return;
    const bool changed = instance.shownDate != entry->date;
    instance.shownDate = entry->date;
    if (changed && m_entryChanged)
        m_entryChanged(id, *entry);
}

} // namespace tavlo
