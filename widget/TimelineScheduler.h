#pragma once

#include "BrowseProvider.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavlo {

// Asks the provider for each placed widget's timeline when it is due, and
// says which entry each widget shows now. It owns no timer: the caller wakes
// it at nextWake(), again whenever an answer moved that date, and whenever
// the clock may have jumped (resume from suspend, a clock change); it
// rereads the clock on every wake, so a late or early wake only does what is
// due by then, and a clock set back does not leave a reload or a timeline
// waiting until the clock catches up. It must outlive the calls it starts
// (it lives as long as the program).
class TimelineScheduler {
public:
    using Clock = std::function<QDateTime()>;
    using Fetch = std::function<QCoro::Task<BrowseTimeline>(QString instanceId)>;
    using EntryChanged = std::function<void(const QString& instanceId, const BrowseEntry& entry)>;
    // After a call answered: the caller rereads nextWake() and re-arms its timer.
    using Answered = std::function<void()>;

    // Wakes at least this often, so a missed clock change is noticed.
    static constexpr qint64 kLongestSleepSeconds = 60;
    // Reload requests within this time make one reload.
    static constexpr qint64 kCoalesceSeconds = 2;
    // A call that has not answered by then is given up; the widget keeps its
    // entries and asks again after kRetrySeconds.
    static constexpr qint64 kWatchdogSeconds = 90;
    static constexpr qint64 kRetrySeconds = 15 * 60;

    TimelineScheduler(Fetch fetch, Clock clock, EntryChanged entryChanged, Answered answered = {});

    // The placed widgets; new ones are asked for at the next wake, removed
    // ones forgotten.
    void setInstances(const QStringList& instanceIds);
    // Every widget asks again, once, kCoalesceSeconds after the first request.
    void reloadAll();
    // One widget's choices changed: it asks again at the next wake, after the
    // call under way when there is one.
    void reload(const QString& instanceId);
    // Does what is due now.
    void wake();
    QDateTime nextWake() const;

    std::optional<BrowseEntry> shownEntry(const QString& instanceId) const;
    bool isFetching(const QString& instanceId) const;

private:
    struct Instance {
        std::optional<BrowseTimeline> timeline;
        // When to ask again without a reload request, and when that was
        // decided (a clock set back before it makes the widget due at once).
        QDateTime askAfter;
        QDateTime decidedAt;
        bool inFlight = false;
        bool dirty = false;
        // When the call in flight was made; the watchdog counts from it.
        QDateTime askedAt;
        // Tells a call's answer from that of a call given up before it.
        int call = 0;
        std::optional<QDateTime> shownDate;
    };

    void ask(const QString& id);
    void askAgainAt(Instance& instance, const QDateTime& at, const QDateTime& now);
    static bool isDue(const Instance& instance, const QDateTime& now);
    QCoro::Task<> run(QString id, int call);
    void showCurrent(const QString& id, Instance& instance, const QDateTime& now);

    Fetch m_fetch;
    Clock m_clock;
    EntryChanged m_entryChanged;
    Answered m_answered;
    QHash<QString, Instance> m_instances;
    // When the first of the reload requests not yet served came.
    std::optional<QDateTime> m_reloadRequestedAt;
};

} // namespace tavlo
