#pragma once

#include "BrowseProvider.h"
#include "TimelineScheduler.h"

#include <QObject>
#include <QTimer>

namespace tavlo {

// The running widget process: keeps each placed widget's timeline due,
// wakes when its scheduler asks, and reloads every timeline when Tavlo
// signals ReloadAllTimelines on the session bus.
class WidgetDaemon : public QObject {
    Q_OBJECT

public:
    explicit WidgetDaemon(BrowseProvider& provider, QObject* parent = nullptr);

    // Takes the widget's bus name and listens for reloads. False when
    // another widget process holds the name (this one should then leave).
    bool start();

public slots:
    void reloadAllTimelines();
    // The registry changed: the placed widgets are read again, and the one
    // whose size or choices changed (when named) asks for its timeline at once.
    void registryChanged(const QString& changedId = QString());

signals:
    // A widget's shown entry changed: a new timeline, or the next entry's date.
    void entryShown(const QString& instanceId, const tavlo::BrowseEntry& entry);

private:
    void wake();
    void readInstances();
    void wakeScheduler();
    // The one timer, at the scheduler's next wake as the clock says now.
    void arm();
    QCoro::Task<BrowseTimeline> timelineOf(QString instanceId);

    BrowseProvider& m_provider;
    TimelineScheduler m_scheduler;
    QTimer m_timer;
};

} // namespace tavlo
