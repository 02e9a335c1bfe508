#pragma once

#include "core/util/Clock.h"
#include "core/util/DroppedMedia.h"
#include "data/events/EventStreamService.h"
#include "data/events/EventSubscription.h"
#include "data/events/StatusActivityEvent.h"
#include "shell/tabs/TabShellAccounts.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqml.h>

#include <memory>

namespace tavlo {

class CommonOverlays;
class HostChannelClient;
class MainRouter;

// The tab shell of one router: wires the application to the host and to the
// event bus for as long as the router lives. It refreshes the selected
// account's counters at once and every account's counters every 15 minutes
// and when the application wakes; rewrites the widget's data now, every 5
// minutes and on waking; follows the links and opens the media that reach
// the application from outside (queued ones once, then as they come, and
// files dropped on the window); and shows the toasts of status activity.
class TabNavigationShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root builds the shell with its router")
    // While files are dragged over the window.
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)
    // The item the toasts and the loading overlay show over.
    Q_PROPERTY(QQuickItem* body READ body WRITE setBody NOTIFY bodyChanged)

public:
    static constexpr std::chrono::minutes kWidgetRefreshInterval {5};
    static constexpr std::chrono::minutes kNotificationCheckInterval {15};

    TabNavigationShell(MainRouter& router, TabShellAccounts accounts, EventStreamService& events,
        HostChannelClient& host, CommonOverlays& overlays, Clock& clock = Clock::system(),
        QObject* parent = nullptr);
    ~TabNavigationShell() override;

    bool isDragging() const { return m_isDragging; }
    QQuickItem* body() const { return m_body; }
    void setBody(QQuickItem* body);

    // Goes to each link in turn; the router's link routes, the widget route
    // or its error handler decide where.
    void followLinks(const QStringList& links);
    // Hands the media to the compose page showing, or opens one with them.
    void openComposeWithMedia(const QList<DroppedMedia>& media);
    void checkAllNotifications();
    void refreshHomeWidget();
    void handleStatusActivityEvent(const StatusActivityEvent& event);

    // The drop target over the window.
    Q_INVOKABLE void dragEntered();
    Q_INVOKABLE void dragLeft();
    Q_INVOKABLE void dropped(const QList<QUrl>& urls);

signals:
    void isDraggingChanged();
    void bodyChanged();

private:
    void refreshSelectedAccountNotifications();
    void consumePendingLocation();
    void scheduleWidgetRefresh();
    void scheduleNotificationCheck();
    void initPlatformState();
    QCoro::Task<> drainInitialOpenFiles();
    QCoro::Task<> drainInitialOpenLinks();
    void openFiles(const QStringList& paths);
    void setDragging(bool dragging);

    QPointer<MainRouter> m_router;
    TabShellAccounts m_accounts;
    EventStreamService& m_events;
    HostChannelClient& m_host;
    CommonOverlays& m_overlays;
    Clock& m_clock;
    QPointer<QQuickItem> m_body;
    EventSubscription m_subscription;
    std::unique_ptr<ClockTimer> m_widgetTimer;
    std::unique_ptr<ClockTimer> m_notificationTimer;
    bool m_isDragging = false;
};

} // namespace tavlo
