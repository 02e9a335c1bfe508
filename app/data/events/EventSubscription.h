#pragma once

#include <QPointer>

namespace tavlo {

class EventStreamService;

// One listener's place on the event bus. Cancelling, or destroying the
// handle, stops every further delivery, also of events already fired.
class [[nodiscard]] EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventStreamService* service, quint64 id);
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription();

    void cancel();
    bool isActive() const { return m_service && m_id != 0; }

private:
    QPointer<EventStreamService> m_service;
    quint64 m_id = 0;
};

} // namespace tavlo
