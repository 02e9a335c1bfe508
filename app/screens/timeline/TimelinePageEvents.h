#pragma once

#include "data/events/EventStreamService.h"
#include "shell/router/Branch.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavlo {

class MainRouter;

// What a timeline page does when the application speaks over the event bus:
// a tap on its tab refreshes it or takes it to the top, a scroll-to-top
// request for its place takes it up, and waking the application refreshes a
// tab page left at its top and has the home tab look for a newer release.
// Opening on stored statuses refreshes as a tap on the tab would.
class TimelinePageEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's router; its bus is listened to and it answers whether the
    // page is on screen.
    Q_PROPERTY(QObject* router READ router WRITE setRouter NOTIFY placeChanged)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey NOTIFY placeChanged)
    // The page's panel in the multi-panel layout; -1 outside panels.
    Q_PROPERTY(int panelDepth MEMBER m_panelDepth NOTIFY placeChanged)
    Q_PROPERTY(int panelBranch MEMBER m_panelBranch NOTIFY placeChanged)
    // The Branch of a tab's root page; -1 for a page pushed as a detail page.
    Q_PROPERTY(int tabIndex MEMBER m_tabIndex NOTIFY settingsChanged)
    // The "auto-refresh" preference.
    Q_PROPERTY(bool autoRefresh MEMBER m_autoRefresh NOTIFY settingsChanged)
    // Mentions of the current account not yet seen.
    Q_PROPERTY(int unreadMentions MEMBER m_unreadMentions NOTIFY settingsChanged)
    // Whether the list rests at its top.
    Q_PROPERTY(bool atTop MEMBER m_atTop NOTIFY settingsChanged)

public:
    // Whether the page is on screen, and whether it takes a scroll-to-top
    // request; asked when an event arrives.
    struct Place {
        std::function<bool()> isVisible;
        std::function<bool(const ScrollToTopEvent&)> acceptsScrollToTop;
    };

    explicit TimelinePageEvents(QObject* parent = nullptr);
    // Listens to the bus at once; the page's place is told by place.
    TimelinePageEvents(EventStreamService& events, Place place, QObject* parent = nullptr);
    ~TimelinePageEvents() override;

    QObject* router() const;
    void setRouter(QObject* router);

    bool hasNewMentions() const { return m_tabIndex == Branch::Mentions && m_unreadMentions > 0; }
    // The page is on screen for the first time (later calls do nothing);
    // showsStatuses: with the statuses it had stored. With auto-refresh on,
    // the home tab and a mentions tab with unseen mentions then ask for
    // newer ones.
    Q_INVOKABLE void opened(bool showsStatuses);

signals:
    void placeChanged();
    void settingsChanged();
    // Go to the top, then refresh as a pull would.
    void refreshRequested();
    void scrollToTopRequested();
    // The home tab is back on screen: time to ask whether a newer release exists.
    void updateCheckDue();

private:
    void listen(EventStreamService& events);
    void handle(const AppEvent& event);
    void onTabSelection(const TabSelectionEvent& event);
    void onAwake();
    Place placeOnRouter();

    QPointer<MainRouter> m_router;
    Place m_place;
    EventSubscription m_subscription;
    QString m_pageKey;
    int m_panelDepth = -1;
    int m_panelBranch = -1;
    int m_tabIndex = -1;
    bool m_autoRefresh = false;
    int m_unreadMentions = 0;
    bool m_atTop = true;
    bool m_opened = false;
};

} // namespace tavlo
