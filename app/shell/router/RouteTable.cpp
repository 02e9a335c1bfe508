/*
 * Builds the router's route tree from a context. It starts with the fixed top-level pages, the
 * filter sheet, browser and trimmer, then adds the compose card and the tab shell when an account
 * is selected, and the link routes last. Order matters because matching takes the first route that
 * fits. The branch pages read the selected user through a pointer to the context each time they
 * are built.
 */
#include "shell/router/RouteTable.h"

#include "core/log/Logger.h"

#include "logic/timeline/TimelineIds.h"
#include "shell/router/ComposeRoute.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouterConfiguration.h"
#include "shell/router/TrimmerRoute.h"

namespace tavlo {
namespace {

using Operation = TimelineSource::Operation;

// The in-application browser. It loads web addresses only and names any
// other address it is given (another scheme, a bare word, nothing) instead
// of handing the web view a local file or a script.
RouteRef browserRoute()
{
    auto route = KeyedGoRoute(
        QStringLiteral("launchUrl"), QStringLiteral("/launchUrl"), [](const RouteMatch& match) {
            // An absent url query gives an empty address in the request.
            return BrowserPageRequest {.url = match.query.text(QStringLiteral("url"))};
        });
    // Only the presentation changes; the page kind stays the default.
    route->attributes.presentation = Presentation::FullScreen;
    return route;
}

// The messages with a user, and the profile the link brought, when it did.
RouteRef conversationRoute()
{
    // The relative path continues the messages branch's path, and the required userId makes a
    // location without it fail this route.
    return KeyedGoRoute(
        QStringLiteral("privatemsg/conversation"), QStringLiteral("conversation"),
        [](const RouteMatch& match) {
            ConversationPageRequest request {.userId = match.query.text(QStringLiteral("userId"))};
            // The profile is taken only when the handed object is a UserProfile; otherwise the
            // request carries the id alone.
            if (match.extra.metaType() == QMetaType::fromType<UserProfile>())
                request.profile = match.extra.value<UserProfile>();
            return request;
        },
        {}, {QStringLiteral("userId")}, RouteAttributes {.hidesTabBar = true});
}

// New filter rules from the status handed along. Without one the sheet only
// takes a keyword.
RouteRef filterSheetRoute()
{
    return KeyedGoRoute(
        QStringLiteral("filterSheet"), QStringLiteral("/filter/status"), [](const RouteMatch& match) {
            FilterSheetRequest request;
            // Any other handed object, or none, leaves the status unset and logs a warning.
            if (match.extra.metaType() == QMetaType::fromType<Status>())
                request.status = match.extra.value<Status>();
            else
                logger().warning(QStringLiteral("The filter sheet came without its status"));
            return request;
        });
}

// Maps a tab branch to its root page for the user id me. Private messages leaves the switch and
// gets the request after it.
PageRequest branchPage(Branch::Index branch, const QString& me)
{
    switch (branch) {
    case Branch::Home:
        return TimelinePageRequest {.titleId = QStringLiteral("tab-home"),
            .tabIndex = Branch::Home,
            .timeline = {.source = {.operation = Operation::HomeTimeline, .userId = me},
                .timelineId = QLatin1String(TimelineIds::kHome)}};
    case Branch::Mentions:
        return TimelinePageRequest {.titleId = QStringLiteral("timeline-at-mentions"),
            .tabIndex = Branch::Mentions,
            .timeline = {.source = {.operation = Operation::Mentions, .userId = me},
                .timelineId = QLatin1String(TimelineIds::kMentions)}};
    case Branch::ComposePlaceholder:
        // The compose slot of the tab bar never shows its branch.
        return EmptyPageRequest {};
    case Branch::Search:
        return SearchPageRequest {.tabIndex = Branch::Search,
            .publicTimeline = {.source = {.operation = Operation::PublicTimeline, .userId = me}}};
    case Branch::Account:
        return ProfilePageRequest {.userId = me, .tabIndex = Branch::Account};
    case Branch::PrivateMessages:
        break;
    }
    return MessagesPageRequest {.tabIndex = Branch::PrivateMessages};
}

RouteRef shellRoute(const RouteTableContext& context)
{
    // The branch lambdas capture this pointer, so the context must outlive the routes.
    const RouteTableContext* ctx = &context;
    auto shell = std::make_shared<RouteDefinition>();
    shell->name = QStringLiteral("shell");
    shell->isShell = true;
    // One branch route per index, in order, each with the detail routes under it. The conversation
    // route goes first in the messages branch, so it is tried before those.
    for (int index = 0; index < Branch::kCount; ++index) {
        const auto branch = Branch::Index(index);
        QList<RouteRef> children = commonRoutes(Branch::name(branch), context);
        if (branch == Branch::PrivateMessages)
            children.prepend(conversationRoute());
        // The page asks for the selected user id each time it is built, not when the table is
        // built.
        shell->children.append(KeyedGoRoute(
            Branch::name(branch), Branch::path(branch),
            [ctx, branch](const RouteMatch&) { return branchPage(branch, ctx->accounts.selectedUserId()); },
            children));
    }
    return shell;
}

} // namespace

QList<RouteRef> routerRoutes(const RouteTableContext& context)
{
    QList<RouteRef> routes {
        KeyedGoRoute(QStringLiteral("accounts"), QStringLiteral("/accounts"),
            [](const RouteMatch&) { return AccountPageRequest {}; }),
        KeyedGoRoute(QStringLiteral("drafts"), QStringLiteral("/drafts"),
            [](const RouteMatch&) { return DraftsPageRequest {}; }),
        KeyedGoRoute(QStringLiteral("filter"), QStringLiteral("/filter"),
            [](const RouteMatch&) { return FilterPageRequest {}; }),
        KeyedGoRoute(QStringLiteral("console"), QStringLiteral("/console"),
            [](const RouteMatch&) { return LogConsoleRequest {}; }),
        filterSheetRoute(),
        browserRoute(),
        trimmerRoute(),
    };
    // Without a selected account neither the compose card nor the shell is added.
    if (context.accounts.selected && context.accounts.hasAccounts)
        routes.append(composeRoute(context));
    if (context.accounts.selected)
        routes.append(shellRoute(context));
    // Link routes come last, so every fixed path above wins over them.
    routes.append(urlRoutes(context));
    return routes;
}

} // namespace tavlo
