/*
 * A move-only handle that removes its listener from the event bus when it is destroyed, reassigned
 * or cancelled. A moved-from handle has no service and id zero, so cancelling it does nothing.
 */
#include "data/events/EventSubscription.h"

#include "data/events/EventStreamService.h"

#include <utility>

namespace tavlo {

EventSubscription::EventSubscription(EventStreamService* service, quint64 id)
    : m_service(service)
    , m_id(id)
{
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : m_service(std::exchange(other.m_service, nullptr))
    , m_id(std::exchange(other.m_id, 0))
{
}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept
{
    if (this != &other) {
        // The listener held so far is dropped before this handle takes over the other's.
        cancel();
        m_service = std::exchange(other.m_service, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

EventSubscription::~EventSubscription()
{
    cancel();
}

void EventSubscription::cancel()
{
    if (m_service && m_id != 0)
        m_service->cancel(m_id);
    m_service = nullptr;
    m_id = 0;
}

} // namespace tavlo
