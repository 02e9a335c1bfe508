#pragma once

namespace tavlo {

// Tells TavloWidget, over the session bus, to reload the timelines of every
// widget instance.
class WidgetCenter {
public:
    static void reloadAllTimelines();
};

} // namespace tavlo
