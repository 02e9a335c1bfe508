#pragma once

#include "data/events/AppAwakeEvent.h"
#include "data/events/ComposeMediaDropEvent.h"
#include "data/events/ScrollToTopEvent.h"
#include "data/events/StatusActivityEvent.h"
#include "data/events/TabSelectionEvent.h"
#include "data/events/WebLoginEvent.h"

#include <variant>

namespace tavlo {

// Everything the event bus carries; listeners tell the events apart by type.
using AppEvent = std::variant<ScrollToTopEvent, AppAwakeEvent, WebLoginEvent, ComposeMediaDropEvent,
    StatusActivityEvent, TabSelectionEvent>;

} // namespace tavlo
