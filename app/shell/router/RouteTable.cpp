#include "shell/router/RouteTable.h"

#include "shell/router/ComposeRoute.h"
#include "shell/router/HolderSpecs.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouterConfiguration.h"

#include <QUrl>

namespace tavlo {
namespace {

PageSpec constantPage(const char* page)
{
    return PageSpec {.page = QString::fromLatin1(page)};
}

PageSpec timelinePage(const char* titleId, Branch::Index tabIndex, HolderSpec holder)
{
    return PageSpec {.page = QStringLiteral("TimelinePage"),
        .arguments = {{QStringLiteral("titleId"), QString::fromLatin1(titleId)},
            {QStringLiteral("tabIndex"), tabIndex}, {QStringLiteral("pullToRefresh"), true}},
        .holders = {std::move(holder)}};
}

// The in-application browser, for web addresses only: anything else
// (another scheme, a bare word) would hand the web view a local file or
// a script.
RouteRef browserRoute()
{
    auto route = KeyedGoRoute(
        QStringLiteral("launchUrl"), QStringLiteral("/launchUrl"), [](const RouteMatch& match) {
            return PageSpec {.page = QStringLiteral("CustomInAppBrowser"),
                .arguments = {{QStringLiteral("url"), match.query.text(QStringLiteral("url"))}}};
        });
    route->accepts = [](const RouteMatch& match) {
        const QUrl url(match.query.text(QStringLiteral("url")), QUrl::StrictMode);
        return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
            && !url.host().isEmpty();
    };
    route->attributes.presentation = Presentation::FullScreen;
    return route;
}

RouteRef conversationRoute(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    return KeyedGoRoute(
        QStringLiteral("privatemsg/conversation"), QStringLiteral("conversation"),
        [ctx](const RouteMatch& match) {
            const QString userId = match.query.text(QStringLiteral("userId"));
            HolderSpec profile {
                .type = QStringLiteral("ProfileCubit"), .arguments = {{QStringLiteral("userId"), userId}}};
            if (ctx->shared->pendingUserProfile)
                profile.arguments.insert(
                    QStringLiteral("initialProfile"), QVariant::fromValue(*ctx->shared->pendingUserProfile));
            return PageSpec {.page = QStringLiteral("ConversationPage"),
                .arguments = {{QStringLiteral("userId"), userId}},
                .holders = {profile}};
        },
        {}, {QStringLiteral("userId")}, RouteAttributes {.hidesTabBar = true});
}

PageSpec branchPage(Branch::Index branch, const QString& me)
{
    switch (branch) {
    case Branch::Home:
        return timelinePage("tab-home", Branch::Home,
            holders::timeline(QStringLiteral("TimelineCubit"), me, QStringLiteral("homeTimeline")));
    case Branch::Mentions:
        return timelinePage("timeline-at-mentions", Branch::Mentions,
            holders::timeline(QStringLiteral("MentionsCubit"), me, QStringLiteral("mentions")));
    case Branch::ComposePlaceholder:
        // The compose slot of the tab bar never shows its branch.
        return PageSpec {};
    case Branch::Search:
        return PageSpec {.page = QStringLiteral("SearchPage"),
            .arguments = {{QStringLiteral("tabIndex"), Branch::Search}},
            .holders = {holders::timeline(QStringLiteral("PublicTimelineCubit"), me)}};
    case Branch::Account:
        return PageSpec {.page = QStringLiteral("ProfilePage"),
            .arguments = {{QStringLiteral("tabIndex"), Branch::Account}, {QStringLiteral("userId"), me}},
            .holders = holders::profile(me)};
    case Branch::PrivateMessages:
        break;
    }
    return PageSpec {.page = QStringLiteral("PrivateMsgPage"),
        .arguments = {{QStringLiteral("titleId"), QStringLiteral("tab-messages")},
            {QStringLiteral("tabIndex"), Branch::PrivateMessages}}};
}

RouteRef shellRoute(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    auto shell = std::make_shared<RouteDefinition>();
    shell->name = QStringLiteral("shell");
    shell->isShell = true;
    // The holders every page of the shell shares, for one service client.
    shell->page = [](const RouteMatch&) {
        return PageSpec {.holders = {HolderSpec {.type = QStringLiteral("FavoriteCubit"),
                                         .arguments = {{QStringLiteral("lazy"), true}}},
                             HolderSpec {.type = QStringLiteral("SearchCubit"),
                                 .arguments = {{QStringLiteral("fetchSavedSearches"), true}}},
                             HolderSpec {.type = QStringLiteral("MessageCubit"),
                                 .arguments = {{QStringLiteral("lazy"), true}}}}};
    };
    for (int index = 0; index < Branch::kCount; ++index) {
        const auto branch = Branch::Index(index);
        QList<RouteRef> children = commonRoutes(Branch::name(branch), context);
        if (branch == Branch::PrivateMessages)
            children.prepend(conversationRoute(context));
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
            [](const RouteMatch&) { return constantPage("AccountPage"); }),
        KeyedGoRoute(QStringLiteral("drafts"), QStringLiteral("/drafts"),
            [](const RouteMatch&) { return constantPage("DraftPage"); }),
        browserRoute(),
    };
    if (context.accounts.selected && context.accounts.hasAccounts)
        routes.append(composeRoute(context));
    if (context.accounts.selected)
        routes.append(shellRoute(context));
    routes.append(urlRoutes(context));
    return routes;
}

} // namespace tavlo
