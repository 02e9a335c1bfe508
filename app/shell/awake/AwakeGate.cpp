/*
 * Routes each awake announcement through one check: a holder that answers true swallows it;
 * otherwise AppAwakeEvent goes onto the bus.
 */
#include "shell/awake/AwakeGate.h"

#include "data/events/EventStreamService.h"

namespace tavlo {

AwakeGate::AwakeGate(EventStreamService& events)
    : m_events(events)
{
}

void AwakeGate::announce()
{
    if (m_takesOver && m_takesOver())
        return;
    fire();
}

void AwakeGate::fire()
{
    m_events.fireEvent(AppAwakeEvent {});
}

void AwakeGate::setHolder(std::function<bool()> takesOver)
{
    m_takesOver = std::move(takesOver);
}

} // namespace tavlo
