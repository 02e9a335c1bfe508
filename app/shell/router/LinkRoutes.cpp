/*
 * Maps incoming links to app locations. Web links under the configured host become redirect routes
 * to branch or detail locations, and widget taps resolve to a status, search or profile, switching
 * accounts first when the widget shows another one. The current tab path is read through the
 * context when a link resolves, so detail pages open in the tab in use, and the widget route alone
 * is matched outside the web host.
 */
#include "shell/router/LinkRoutes.h"

#include "shell/router/RouteMatch.h"

#include <QTimer>

namespace tavlo {
namespace {

const QString kUserId = QStringLiteral("userId");

// Items are appended in the order given.
RouteQuery queryOf(std::initializer_list<std::pair<QString, QString>> items)
{
    RouteQuery query;
    for (const auto& [name, value] : items)
        query.append(name, value);
    return query;
}

// The search link: the search page, or a search within one user's posts.
QString searchLink(const RouteMatch& match, const QString& tab)
{
    // "ct" carries the search words of a web search link.
    const QString words = match.query.text(QStringLiteral("ct"));
    const QString userId = match.query.text(kUserId);
    // With neither words nor a user the plain search page opens; otherwise a user-timeline search
    // opens under the current tab, with q, userId and name each added only when non-empty.
    if (words.isEmpty() && userId.isEmpty())
        return QStringLiteral("/search");
    RouteQuery query;
    const QString name = match.query.text(QStringLiteral("name"));
    if (!words.isEmpty())
        query.append(QStringLiteral("q"), words);
    if (!userId.isEmpty())
        query.append(kUserId, userId);
    if (!name.isEmpty())
        query.append(QStringLiteral("name"), name);
    return locationOf(tab + QStringLiteral("/search_user_timeline"), query);
}

// The widget's link: the status or source of the tapped widget, for the
// account the widget shows (switching to it first when it is another).
QString widgetLink(const RouteMatch& match, const RouteTableContext& context)
{
    const RouterAccounts& accounts = context.accounts;
    // With no account selected, the accounts page opens instead.
    if (!accounts.selected)
        return QStringLiteral("/accounts");
    const QString accountId = match.query.text(QStringLiteral("accountId"));
    // Switches only to a known, different account; an empty, matching or unknown id, or a missing
    // lookup, resolves in the current tab.
    if (!accountId.isEmpty() && accountId != accounts.selected->uniqueId && accounts.accountWithId) {
        if (const auto account = accounts.accountWithId(accountId)) {
            // The target is kept in the shared state instead of being returned, since the switch
            // replaces this router; it is placed under "/home".
            context.shared->pendingLocation = widgetTargetLocation(match.query, QStringLiteral("/home"));
            // Selecting builds a new router, so not while this one matches.
            const auto selectAccount = accounts.selectAccount;
            // The lambda copies the callback and the account, so nothing from this match or router
            // is needed when the timer fires.
            QTimer::singleShot(0, [selectAccount, account = *account] {
                if (selectAccount)
                    selectAccount(account);
            });
            // Meanwhile this router goes to the home branch.
            return QStringLiteral("/home");
        }
    }
    return widgetTargetLocation(match.query, context.currentTabPath());
}

} // namespace

QString launchUrlLocation(const QString& url)
{
    return locationOf(QStringLiteral("/launchUrl"), queryOf({{QStringLiteral("url"), url}}));
}

QString searchResultLocation(const QString& query)
{
    return locationOf(QStringLiteral("/search/search_result"), queryOf({{QStringLiteral("q"), query}}));
}

QString widgetTargetLocation(const RouteQuery& query, const QString& tabPath)
{
    // A status id takes precedence over kind and value: statusId "42" with kind "user" still opens
    // the context page under tabPath for target 42.
    const QString statusId = query.text(QStringLiteral("statusId"));
    if (!statusId.isEmpty())
        return locationOf(
            tabPath + QStringLiteral("/context"), queryOf({{QStringLiteral("targetId"), statusId}}));
    const QString value = query.text(QStringLiteral("value"));
    const QString kind = query.text(QStringLiteral("kind"));
    // An unknown kind or an empty value falls through to the search page.
    if (kind == u"search" && !value.isEmpty())
        return searchResultLocation(value);
    if (kind == u"user" && !value.isEmpty())
        return locationOf(tabPath + QStringLiteral("/userProfile"), queryOf({{kUserId, value}}));
    return QStringLiteral("/search");
}

QList<RouteRef> urlRoutes(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    // Every pattern built with link is prefixed with "/" and the web host.
    const QString host = u'/' + context.webHost;
    const auto tab = [ctx] { return ctx->currentTabPath(); };
    // Wraps a location function as a redirect whose result is always a location; most links pass
    // an empty name.
    const auto link = [&host](const QString& name, const QString& pattern,
                          std::function<QString(const RouteMatch&)> target) {
        return RedirectRoute(name, host + pattern,
            [target = std::move(target)](
                const RouteMatch& match) -> std::optional<QString> { return target(match); });
    };
    // A detail page of the current tab for the user the link names.
    const auto userPage = [&link, tab](const QString& pattern, const QString& page) {
        // Moves the user id from the path into the query of a page under the current tab; for
        // example "/friends/:userId" opens that tab's following page.
        return link({}, pattern, [tab, page](const RouteMatch& match) {
            return locationOf(tab() + page, queryOf({{kUserId, match.parameter(kUserId)}}));
        });
    };
    const auto switchTab = [&link](const QString& name) {
        // Named "tab/" plus the branch name, and redirect to "/switchTab" with that name as the
        // tab.
        return link(QStringLiteral("tab/") + name, u'/' + name, [name](const RouteMatch&) {
            return locationOf(QStringLiteral("/switchTab"), queryOf({{QStringLiteral("tab"), name}}));
        });
    };

    return {
        link({}, QStringLiteral("/:excludedPathPatterns(settings|finder|logout|login|register)"),
            [](const RouteMatch& match) {
                // These web paths are not opened in the app: the match's location starts with the
                // slash and host, so prepending "https:/" gives the full web address handed to
                // launchUrl.
                return launchUrlLocation(QStringLiteral("https:/") + match.location);
            }),
        switchTab(QStringLiteral("home")),
        switchTab(QStringLiteral("mentions")),
        switchTab(QStringLiteral("privatemsg")),
        link({}, QStringLiteral("/search"),
            [tab](const RouteMatch& match) { return searchLink(match, tab()); }),
        link({}, QStringLiteral("/browse"), [](const RouteMatch&) { return QStringLiteral("/search"); }),
        link({}, QStringLiteral("/q/:q"),
            [](const RouteMatch& match) {
                return searchResultLocation(match.parameter(QStringLiteral("q")));
            }),
        userPage(QStringLiteral("/favorites/:userId"), QStringLiteral("/favorites")),
        userPage(QStringLiteral("/album/:userId"), QStringLiteral("/album")),
        userPage(QStringLiteral("/userview/:userId"), QStringLiteral("/userview")),
        userPage(QStringLiteral("/friends/:userId"), QStringLiteral("/following")),
        userPage(QStringLiteral("/followers/:userId"), QStringLiteral("/followers")),
        link({}, QStringLiteral("/blacklist"),
            [tab](const RouteMatch&) { return tab() + QStringLiteral("/blocking"); }),
        link({}, QStringLiteral("/friend.request"),
            [tab](const RouteMatch&) { return tab() + QStringLiteral("/followRequest"); }),
        link({}, QStringLiteral("/statuses/:targetId"),
            [tab](const RouteMatch& match) {
                RouteQuery query
                    = queryOf({{QStringLiteral("targetId"), match.parameter(QStringLiteral("targetId"))}});
                // The link's own query items follow targetId, so values such as inReplyToStatusId
                // or showOriginal reach the context page's request.
                for (const auto& [name, value] : match.query.items())
                    query.append(name, value);
                return locationOf(tab() + QStringLiteral("/context"), query);
            }),
        link({}, QStringLiteral("/photo/:statusId"),
            [tab](const RouteMatch& match) {
                return locationOf(tab() + QStringLiteral("/gallery"),
                    queryOf({{QStringLiteral("statusId"), match.parameter(QStringLiteral("statusId"))}}));
            }),
        link({}, QStringLiteral("/privatemsg/:userId"),
            [](const RouteMatch& match) {
                // Conversations always open in the private message branch, not in the current tab.
                return locationOf(QStringLiteral("/privatemsg/conversation"),
                    queryOf({{kUserId, match.parameter(kUserId)}}));
            }),
        userPage(QStringLiteral("/:userId"), QStringLiteral("/userProfile")),
        RedirectRoute(QStringLiteral("widget"), QStringLiteral("/widget/open"),
            [ctx](const RouteMatch& match) -> std::optional<QString> { return widgetLink(match, *ctx); }),
    };
}

} // namespace tavlo
