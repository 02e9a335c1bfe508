/*
 * Answers a page's questions about where it stands in the router. The local find looks for the
 * page key among the top-level entries and then in each branch stack, and reports the match with
 * whether it is the top of its stack. isVisible builds on find, shouldHandleScrollToTop builds on
 * isVisible, and shouldPushUserProfile reads the current branch's top match directly.
 */
#include "shell/router/RouterHelper.h"

#include "core/log/Logger.h"
#include "data/events/EventStreamService.h"
#include "shell/router/MainRouter.h"

namespace tavlo::RouterHelper {
namespace {

// The match of the page key and whether it is the top of its stack.
std::optional<std::pair<RouteMatch, bool>> find(const RouterConfiguration& configuration, const QString& key)
{
    // The shell's entry is skipped: it stands for the branches, not for one page.
    for (int i = 0; i < configuration.entries.size(); ++i) {
        const RouteMatch& entry = configuration.entries.at(i);
        if (!entry.isShell() && entry.pageKey == key)
            return std::pair {entry, i == configuration.entries.size() - 1};
    }
    // Branches are searched only after the entries, so a key found among the top-level entries
    // wins; among branches the first in array order wins.
    for (const auto& stack : configuration.branches) {
        for (int i = 0; i < stack.size(); ++i) {
            if (stack.at(i).pageKey == key)
                return std::pair {stack.at(i), i == stack.size() - 1};
        }
    }
    return std::nullopt;
}

} // namespace

bool isVisible(const MainRouter& router, const PagePlace& page)
{
    const RouterConfiguration& configuration = router.configuration();
    const auto found = find(configuration, page.pageKey);
    if (page.panel) {
        // Panels lie side by side: any of the shown branch counts unless a
        // full-screen page covers them.
        const RouteMatch* top = configuration.top();
        // An empty configuration has a null top and counts as not covered.
        const bool covered = top && top->route->attributes.presentation != Presentation::Panel;
        return found && !covered && page.panel->branch == router.currentBranch();
    }
    if (!found || !found->second)
        return false;
    // The route's path must begin with the current tab's path; for a route named "search" the text
    // checked is "/search". An empty tab path matches every route.
    return (u'/' + found->first.route->name).startsWith(router.currentTabPath());
}

bool shouldHandleScrollToTop(const MainRouter& router, const PagePlace& page, const ScrollToTopEvent& event)
{
    if (!isVisible(router, page))
        return false;
    // An event without a panel is for the whole window; a panel event reaches only a page in that
    // same panel, never a page shown outside panels.
    return !event.panel || (page.panel && *page.panel == *event.panel);
}

bool shouldPushUserProfile(const MainRouter& router, const QString& userId, const QString& selectedUserId)
{
    const RouterConfiguration& configuration = router.configuration();
    const RouteMatch* top = configuration.branchTop(configuration.currentBranch);
    // A branch not shown yet has no top, so the profile is always pushed there.
    if (!top)
        return true;
    if (top->matchedLocation.endsWith(QStringLiteral("/userProfile"))
        && top->query.text(QStringLiteral("userId")) == userId)
        return false;
    return !(top->matchedLocation.endsWith(QStringLiteral("/account")) && userId == selectedUserId);
}

void onScrollsToTop(EventStreamService& events, const ScrollToTopEvent& event)
{
    logger().debug(QStringLiteral("onScrollsToTop"));
    events.fireEvent(event);
}

} // namespace tavlo::RouterHelper
