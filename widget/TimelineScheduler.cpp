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

// The end of a wait of some seconds from start; now when the clock was set
// back before start, so the caller wakes and counts the wait from now.
QDateTime waitEnd(const QDateTime& start, qint64 seconds, const QDateTime& now)
{
    return now < start ? now : start.addSecs(seconds);
}

} // namespace

TimelineScheduler::TimelineScheduler(Fetch fetch, Clock clock, EntryChanged entryChanged, Answered answered)
    : m_fetch(std::move(fetch))
    , m_clock(std::move(clock))
    , m_entryChanged(std::move(entryChanged))
    , m_answered(std::move(answered))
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
    if (!m_reloadRequestedAt)
        m_reloadRequestedAt = m_clock();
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
    // After the clock was set back, a pending reload and a running call's
    // watchdog count from now, not from a time that is still to come.
    if (m_reloadRequestedAt)
        m_reloadRequestedAt = std::min(*m_reloadRequestedAt, now);
    const bool reload = m_reloadRequestedAt && m_reloadRequestedAt->addSecs(kCoalesceSeconds) <= now;
    if (reload)
        m_reloadRequestedAt.reset();
    for (const QString& id : m_instances.keys()) {
        Instance& instance = m_instances[id];
        if (instance.inFlight)
            instance.askedAt = std::min(instance.askedAt, now);
        if (instance.inFlight && instance.askedAt.addSecs(kWatchdogSeconds) <= now) {
            instance.inFlight = false;
            instance.dirty = false;
            ++instance.call;
            askAgainAt(instance, now.addSecs(kRetrySeconds), now);
        }
        if (reload || (!instance.inFlight && isDue(instance, now)))
            ask(id);
    }
    for (auto it = m_instances.begin(); it != m_instances.end(); ++it)
        showCurrent(it.key(), it.value(), now);
}

QDateTime TimelineScheduler::nextWake() const
{
    const QDateTime now = m_clock();
    QDateTime next = now.addSecs(kLongestSleepSeconds);
    if (m_reloadRequestedAt)
        next = std::min(next, waitEnd(*m_reloadRequestedAt, kCoalesceSeconds, now));
    for (const Instance& instance : m_instances) {
        if (instance.inFlight)
            next = std::min(next, waitEnd(instance.askedAt, kWatchdogSeconds, now));
        else if (isDue(instance, now))
            next = now;
        else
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
    instance.askedAt = m_clock();
    run(id, ++instance.call);
}

void TimelineScheduler::askAgainAt(Instance& instance, const QDateTime& at, const QDateTime& now)
{
    instance.askAfter = at;
    instance.decidedAt = now;
}

bool TimelineScheduler::isDue(const Instance& instance, const QDateTime& now)
{
    // Never asked, asked too long ago, or asked "in the future": the clock
    // was set back since, and the timeline's dates no longer fit it.
    return !instance.askAfter.isValid() || instance.askAfter <= now || now < instance.decidedAt;
}

QCoro::Task<> TimelineScheduler::run(QString id, int call)
{
    BrowseTimeline timeline = co_await m_fetch(id);
    const auto it = m_instances.find(id);
    if (it == m_instances.end() || it->call != call)
        co_return;
    const QDateTime now = m_clock();
    it->inFlight = false;
    it->timeline = std::move(timeline);
    askAgainAt(*it, it->timeline->reloadAfter, now);
    // A new timeline is shown even when its entry has the old one's date.
    it->shownDate.reset();
    showCurrent(id, *it, now);
    if (it->dirty) {
        it->dirty = false;
        ask(id);
    }
    if (m_answered)
        m_answered();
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
