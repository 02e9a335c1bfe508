#pragma once

#include <QTimer>

namespace tavlo {

// Tells TavloWidget, over the session bus, to reload the timelines of every
// widget instance. A signal, not a call: a widget process that is not
// running is not started for it.
class WidgetCenter {
public:
    // Requests within this time make one signal: Tavlo rewrites the catalog
    // and several feeds in one round.
    static constexpr int kDebounceMilliseconds = 1000;

    WidgetCenter();
    // A reload still waiting out its debounce is sent now: a refresh without
    // a UI ends its process long before the debounce would.
    ~WidgetCenter();
    WidgetCenter(const WidgetCenter&) = delete;
    WidgetCenter& operator=(const WidgetCenter&) = delete;

    void reloadAllTimelines();

private:
    static void sendReloadSignal();

    QTimer m_debounce;
};

} // namespace tavlo
