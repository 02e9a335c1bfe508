#pragma once

#include <functional>

namespace tavlo {

class EventStreamService;

// The one way the window and the machine announce AppAwakeEvent. A holder
// (the application lock, while it stands between the user and the
// application) may take the announcements over: it then sends the event
// itself, once the user is let in.
class AwakeGate {
public:
    explicit AwakeGate(EventStreamService& events);

    // Sends AppAwakeEvent, unless the holder takes it over now.
    void announce();
    // Sends AppAwakeEvent whatever the holder says: the holder's own.
    void fire();
    // Answers whether to take over an announcement; none lets all through.
    void setHolder(std::function<bool()> takesOver);

private:
    EventStreamService& m_events;
    std::function<bool()> m_takesOver;
};

} // namespace tavlo
