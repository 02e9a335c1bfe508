#pragma once

#include "data/events/ScrollToTopEvent.h"

#include <QString>

#include <optional>

namespace tavlo {

class EventStreamService;
class MainRouter;

// Where a page is: its page key, and its panel when it is shown as one.
struct PagePlace {
    QString pageKey;
    std::optional<ScrollToTopEvent::Panel> panel;
};

// Navigation questions a page asks about itself.
namespace RouterHelper {

// Whether the page is the top of its stack and in the tab shown (its
// panel's branch, or its route under the current tab's path).
bool isVisible(const MainRouter& router, const PagePlace& page);
// Whether a visible page scrolls to its top for the event: every page
// for an event of the whole window, only the named panel's otherwise.
bool shouldHandleScrollToTop(const MainRouter& router, const PagePlace& page, const ScrollToTopEvent& event);
// False when the current tab already shows this user's profile (the
// selected account's own in the account tab).
bool shouldPushUserProfile(const MainRouter& router, const QString& userId, const QString& selectedUserId);
// The platform asked every list to scroll to its top.
void onScrollsToTop(EventStreamService& events, const ScrollToTopEvent& event);

} // namespace RouterHelper
} // namespace tavlo
