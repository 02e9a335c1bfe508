#include "shell/router/RouteTable.h"

#include "shell/router/ComposeRoute.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouterConfiguration.h"

#include <QUrl>

#include <array>

namespace tavlo {
namespace {

constexpr std::array<const char*, RouterConfiguration::kBranchCount> kBranchNames {
    "home", "mentions", "compose_placeholder", "search", "account", "privatemsg"};

using Operation = TimelineSource::Operation;

// The in-application browser, for web addresses only: anything else
// (another scheme, a bare word) would hand the web view a local file or
// a script.
RouteRef browserRoute()
{
    auto route = KeyedGoRoute(
        QStringLiteral("launchUrl"), QStringLiteral("/launchUrl"), [](const RouteMatch& match) {
            return BrowserPageRequest {.url = match.query.text(QStringLiteral("url"))};
        });
    route->accepts = [](const RouteMatch& match) {
        const QUrl url(match.query.text(QStringLiteral("url")), QUrl::StrictMode);
        return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
            && !url.host().isEmpty();
    };
    return route;
}

// The messages with a user, and the profile the link brought, when it did.
RouteRef conversationRoute()
{
    return KeyedGoRoute(QStringLiteral("privatemsg/conversation"), QStringLiteral("conversation"),
        [](const RouteMatch& match) {
            ConversationPageRequest request {.userId = match.query.text(QStringLiteral("userId"))};
            if (match.extra.metaType() == QMetaType::fromType<UserProfile>())
                request.profile = match.extra.value<UserProfile>();
            return request;
        },
        {}, {QStringLiteral("userId")});
}

PageRequest branchPage(int index, const QString& me)
{
    switch (index) {
    case 0:
        return TimelinePageRequest {.titleId = QStringLiteral("tab-home"),
            .tabIndex = 0,
            .timeline = {.source = {.operation = Operation::HomeTimeline, .userId = me},
                .timelineId = QStringLiteral("homeTimeline")}};
    case 1:
        return TimelinePageRequest {.titleId = QStringLiteral("timeline-at-mentions"),
            .tabIndex = 1,
            .timeline = {.source = {.operation = Operation::Mentions, .userId = me},
                .timelineId = QStringLiteral("mentions")}};
    case kComposePlaceholderBranch:
        // The compose slot of the tab bar never shows its branch.
        return EmptyPageRequest {};
    case 3:
        return SearchPageRequest {.tabIndex = 3,
            .publicTimeline = {.source = {.operation = Operation::PublicTimeline, .userId = me}}};
    case 4:
        return ProfilePageRequest {.userId = me, .tabIndex = 4};
    default:
        return MessagesPageRequest {.tabIndex = 5};
    }
}

RouteRef shellRoute(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    auto shell = std::make_shared<RouteDefinition>();
    shell->name = QStringLiteral("shell");
    shell->isShell = true;
    for (int index = 0; index < RouterConfiguration::kBranchCount; ++index) {
        QList<RouteRef> children = commonRoutes(branchName(index), context);
        if (index == 5)
            children.prepend(conversationRoute());
        shell->children.append(KeyedGoRoute(
            branchName(index), branchPath(index),
            [ctx, index](const RouteMatch&) { return branchPage(index, ctx->accounts.selectedUserId()); },
            children));
    }
    return shell;
}

} // namespace

QString branchName(int index)
{
    return QString::fromLatin1(kBranchNames.at(index));
}

QString branchPath(int index)
{
    return u'/' + branchName(index);
}

QList<RouteRef> routerRoutes(const RouteTableContext& context)
{
    QList<RouteRef> routes {
        KeyedGoRoute(QStringLiteral("accounts"), QStringLiteral("/accounts"),
            [](const RouteMatch&) { return AccountPageRequest {}; }),
        KeyedGoRoute(QStringLiteral("drafts"), QStringLiteral("/drafts"),
            [](const RouteMatch&) { return DraftsPageRequest {}; }),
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
