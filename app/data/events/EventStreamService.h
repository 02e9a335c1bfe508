#pragma once

#include "data/events/AppEvent.h"
#include "data/events/EventSubscription.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavlo {

// The broadcast bus for the few notifications that cross the UI without a
// common state holder; the application services hold the one of the process.
// Delivery is asynchronous: a listener gets an event in a later turn of the
// event loop, never inside fireEvent, and only if it was listening when the
// event was fired. Listeners are called in the order they subscribed; one that
// throws is logged and the rest are still called. UI thread only.
class EventStreamService : public QObject {
    Q_OBJECT

public:
    using Listener = std::function<void(const AppEvent&)>;

    explicit EventStreamService(QObject* parent = nullptr);

    // Never fails; an event fired while nobody listens is lost.
    void fireEvent(AppEvent event);

    EventSubscription listen(Listener listener);

    // Listens to one kind of event only.
    template<class Event, class Callable> EventSubscription listen(Callable callable)
    {
        return listen(Listener([callable = std::move(callable)](const AppEvent& event) {
            if (const auto* typed = std::get_if<Event>(&event))
                callable(*typed);
        }));
    }

private:
    friend class EventSubscription;

    void cancel(quint64 id);
    void deliver(const AppEvent& event, const std::vector<quint64>& recipients);

    std::vector<std::pair<quint64, std::shared_ptr<const Listener>>> m_listeners;
    quint64 m_nextId = 1;
};

} // namespace tavlo
