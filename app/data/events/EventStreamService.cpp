#include "data/events/EventStreamService.h"

#include "core/log/Logger.h"

#include <QMetaObject>

#include <algorithm>

namespace tavlo {

EventStreamService::EventStreamService(QObject* parent)
    : QObject(parent)
{
}

void EventStreamService::fireEvent(AppEvent event)
{
    if (m_listeners.empty())
        return;
    // The recipients are fixed now: a listener that subscribes later does not
    // see this event, one that cancels before delivery does not either.
    std::vector<quint64> recipients;
    recipients.reserve(m_listeners.size());
    for (const auto& entry : m_listeners)
        recipients.push_back(entry.first);
    QMetaObject::invokeMethod(
        this,
        [this, event = std::move(event), recipients = std::move(recipients)] { deliver(event, recipients); },
        Qt::QueuedConnection);
}

EventSubscription EventStreamService::listen(Listener listener)
{
    const quint64 id = m_nextId++;
    m_listeners.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    return EventSubscription(this, id);
}

void EventStreamService::cancel(quint64 id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void EventStreamService::deliver(const AppEvent& event, const std::vector<quint64>& recipients)
{
    for (const quint64 id : recipients) {
        // Looked up afresh each time: an earlier listener may have cancelled
        // a later one.
        const auto found = std::find_if(
            m_listeners.begin(), m_listeners.end(), [id](const auto& entry) { return entry.first == id; });
        if (found == m_listeners.end())
            continue;
        const std::shared_ptr<const Listener> listener = found->second;
        // A listener's fault stays its own: the event still reaches the
        // others, and nothing is thrown into the event loop.
        try {
            (*listener)(event);
        } catch (...) {
            logger().error(QStringLiteral("An event listener failed"), std::current_exception());
        }
    }
}

} // namespace tavlo
