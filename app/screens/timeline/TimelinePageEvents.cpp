/*
 * Turns application-wide events into requests for one timeline page: a tab reselection, a
 * scroll-to-top or a wake-up become scrollToTopRequested, refreshRequested or updateCheckDue. It
 * listens either to a stream given at construction, with a Place of predicates supplied by the
 * caller, or, once a MainRouter is set, to the router's events with a Place built from the page
 * key and panel. opened acts only on its first call.
 */
#include "screens/timeline/TimelinePageEvents.h"

#include "core/log/Logger.h"
#include "shell/router/MainRouter.h"
#include "shell/router/RouterHelper.h"

#include <utility>

namespace tavlo {

TimelinePageEvents::TimelinePageEvents(QObject* parent)
    : QObject(parent)
{
}

TimelinePageEvents::TimelinePageEvents(EventStreamService& events, Place place, QObject* parent)
    : QObject(parent)
    , m_place(std::move(place))
{
    listen(events);
}

TimelinePageEvents::~TimelinePageEvents() = default;

QObject* TimelinePageEvents::router() const
{
    return m_router;
}

void TimelinePageEvents::setRouter(QObject* router)
{
    auto* mainRouter = qobject_cast<MainRouter*>(router);
    if (mainRouter == m_router)
        return;
    m_router = mainRouter;
    // The old subscription ends before a new one starts, so no event is handled twice; a null or
    // non-MainRouter object leaves the page unsubscribed.
    m_subscription.cancel();
    if (m_router) {
        m_place = placeOnRouter();
        listen(m_router->events());
    }
    emit placeChanged();
}

void TimelinePageEvents::listen(EventStreamService& events)
{
    m_subscription = events.listen([this](const AppEvent& event) { handle(event); });
}

void TimelinePageEvents::handle(const AppEvent& event)
{
    if (const auto* tab = std::get_if<TabSelectionEvent>(&event))
        onTabSelection(*tab);
    else if (const auto* scroll = std::get_if<ScrollToTopEvent>(&event)) {
        // An empty predicate accepts no scroll-to-top.
        if (m_place.acceptsScrollToTop && m_place.acceptsScrollToTop(*scroll))
            emit scrollToTopRequested();
    } else if (std::holds_alternative<AppAwakeEvent>(event))
        onAwake();
}

void TimelinePageEvents::onTabSelection(const TabSelectionEvent& event)
{
    // Only a selection of this page's own tab, made while it was at its root, counts.
    if (!event.wasAtRoot || event.index != m_tabIndex)
        return;
    // Without auto refresh, a reselection scrolls to the top, and arriving from another tab does
    // nothing.
    if (!m_autoRefresh) {
        if (event.isReselection())
            emit scrollToTopRequested();
        return;
    }
    if (event.isReselection() || hasNewMentions()) {
        logger().trace(QStringLiteral("TabSelectionEvent tabIndex %1").arg(m_tabIndex));
        emit refreshRequested();
    }
}

void TimelinePageEvents::opened(bool showsStatuses)
{
    if (std::exchange(m_opened, true))
        return;
    // Home refreshes on its first opening; other tabs do so only when there are new mentions.
    if (showsStatuses && m_autoRefresh && (m_tabIndex == Branch::Home || hasNewMentions()))
        emit refreshRequested();
}

void TimelinePageEvents::onAwake()
{
    // An empty visibility predicate counts as hidden.
    if (!m_place.isVisible || !m_place.isVisible())
        return;
    // Only a tab page at its top refreshes on wake, so a page scrolled down keeps its place.
    if (m_tabIndex >= 0 && m_atTop && m_autoRefresh)
        emit refreshRequested();
    if (m_tabIndex == Branch::Home)
        emit updateCheckDue();
}

TimelinePageEvents::Place TimelinePageEvents::placeOnRouter()
{
    // Rebuilt on each call, so the predicates use the page key and panel current when the event
    // arrives; a negative panel depth means no panel.
    const auto pagePlace = [this] {
        PagePlace place {.pageKey = m_pageKey};
        if (m_panelDepth >= 0)
            place.panel = ScrollToTopEvent::Panel {m_panelDepth, m_panelBranch};
        return place;
    };
    return Place {
        .isVisible
        = [this, pagePlace] { return m_router && RouterHelper::isVisible(*m_router, pagePlace()); },
        .acceptsScrollToTop =
            [this, pagePlace](const ScrollToTopEvent& event) {
                // m_router is checked each time because it can be cleared after this Place is
                // built.
                return m_router && RouterHelper::shouldHandleScrollToTop(*m_router, pagePlace(), event);
            },
    };
}

} // namespace tavlo
