/*
 * Listens for scroll-to-top events for as long as the subscription lives. Each event that passes
 * accepts goes to handle, which animates the current tab's flickable contentY to its originY with
 * the event's duration and curve. Only one animation is kept; a newer request deletes the running
 * one.
 */
#include "shell/ui/list/TabScrollsToTopListener.h"

#include "data/events/EventStreamService.h"

#include <QPropertyAnimation>

#include <cmath>

namespace tavlo {

namespace {

// Closer than this to the top counts as there.
constexpr double settledDistance = 0.5;

} // namespace

TabScrollsToTopListener::TabScrollsToTopListener(EventStreamService& events, QObject* parent)
    : QObject(parent)
    , m_subscription(events.listen<ScrollToTopEvent>([this](const ScrollToTopEvent& event) {
        if (accepts(event))
            handle(event);
    }))
{
}

TabScrollsToTopListener::~TabScrollsToTopListener() = default;

void TabScrollsToTopListener::setFlickables(const QVariantList& flickables)
{
    m_flickables = flickables;
    emit flickablesChanged();
}

bool TabScrollsToTopListener::accepts(const ScrollToTopEvent& event) const
{
    if (!m_active)
        return false;
    // An event without a panel, or a listener with a negative depth, matches any page.
    if (!event.panel || m_panelDepth < 0)
        return true;
    return *event.panel == ScrollToTopEvent::Panel {m_panelDepth, m_panelBranch};
}

void TabScrollsToTopListener::handle(const ScrollToTopEvent& event)
{
    // An index outside the list, or an entry that holds no QObject, ignores the request.
    if (m_currentIndex < 0 || m_currentIndex >= m_flickables.size())
        return;
    QObject* flickable = m_flickables.at(m_currentIndex).value<QObject*>();
    if (!flickable)
        return;
    // Stops a scroll still running; the QPointer is null once that animation has deleted itself.
    delete m_animation;
    // The top is originY, not 0, because content may sit above the first item.
    const double top = flickable->property("originY").toDouble();
    auto* animation = new QPropertyAnimation(flickable, "contentY", this);
    animation->setEndValue(top);
    animation->setDuration(int(event.duration.count()));
    animation->setEasingCurve(event.curve);
    QPointer<QObject> target(flickable);
    // If contentY ends 0.5 or more from the target it was given, it jumps to the current originY;
    // the QPointer skips a flickable destroyed meanwhile.
    connect(animation, &QPropertyAnimation::finished, this, [target, top] {
        // The list may have grown above while it moved.
        if (target && std::abs(target->property("contentY").toDouble() - top) >= settledDistance)
            target->setProperty("contentY", target->property("originY"));
    });
    m_animation = animation;
    // DeleteWhenStopped frees the animation when it finishes or is stopped.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace tavlo
