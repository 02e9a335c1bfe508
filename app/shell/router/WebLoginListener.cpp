/*
 * Re-emits each WebLoginEvent from the bus as the webLogin signal; the held subscription ties the
 * forwarding to the listener's lifetime.
 */
#include "shell/router/WebLoginListener.h"

#include "data/events/EventStreamService.h"

namespace tavlo {

WebLoginListener::WebLoginListener(EventStreamService& events, QObject* parent)
    : QObject(parent)
    , m_subscription(
          events.listen<WebLoginEvent>([this](const WebLoginEvent& event) { emit webLogin(event.callback); }))
{
}

} // namespace tavlo
