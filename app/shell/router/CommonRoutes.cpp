/*
 * Builds the detail routes that every tab branch shares: each route's key is the branch, a slash
 * and its path, and its factory turns a RouteMatch's query values and extra object into a typed
 * page request. The factories hold a pointer to the context and read the selected user from it
 * when a page is made, so the context must outlive the returned routes.
 */
#include "logic/timeline/TimelineIds.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouteTable.h"

namespace tavlo {
namespace {

const QString kUserId = QStringLiteral("userId");

using Operation = TimelineSource::Operation;
using List = UserListPageRequest::List;

// A whole number of at least 1; 1 when absent or unreadable.
int startPage(const std::optional<QString>& text)
{
    // For example, "3" gives 3, while "0", "-2", "abc" or no value give 1.
    bool ok = false;
    const int page = text ? text->toInt(&ok) : 0;
    return ok && page >= 1 ? page : 1;
}

// The status detail the location names, with the status the link brought
// along when it did.
StatusDetailPageRequest statusDetail(const RouteMatch& match)
{
    // showOriginal is set only by the exact text "true"; "1" or "TRUE" leave it false.
    StatusDetailPageRequest request {.targetId = match.query.text(QStringLiteral("targetId")),
        .inReplyToStatusId = match.query.value(QStringLiteral("inReplyToStatusId")),
        .repostStatusId = match.query.value(QStringLiteral("repostStatusId")),
        .showOriginal = match.query.text(QStringLiteral("showOriginal")) == u"true"};
    // The extra object is used only when it holds exactly a StatusListItem; otherwise item stays
    // unset.
    if (match.extra.metaType() == QMetaType::fromType<StatusListItem>())
        request.item = match.extra.value<StatusListItem>();
    return request;
}

} // namespace

QList<RouteRef> commonRoutes(const QString& branch, const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    const auto route = [&branch](const QString& path, std::function<PageRequest(const RouteMatch&)> page,
                           QStringList required = {}, RouteAttributes attributes = {}) {
        return KeyedGoRoute(branch + u'/' + path, path, std::move(page), {}, std::move(required), attributes);
    };
    // The selected user is read when the page request is made, not when the table is built.
    const auto me = [ctx] { return ctx->accounts.selectedUserId(); };
    // A user id the location names, else the selected account's user.
    const auto userOrMe = [me](const RouteMatch& match) {
        const QString named = match.query.text(kUserId);
        // An empty or absent userId falls back to the selected account's user.
        return named.isEmpty() ? me() : named;
    };
    const auto userList = [](List list) {
        return [list](const RouteMatch& match) {
            // userId is copied as given, so blocking and follow-request locations, which require
            // no userId, can carry an empty one.
            return UserListPageRequest {.list = list, .userId = match.query.text(kUserId)};
        };
    };

    return {
        route(QStringLiteral("userProfile"),
            [](const RouteMatch& match) {
                ProfilePageRequest request {.userId = match.query.text(kUserId)};
                if (match.extra.metaType() == QMetaType::fromType<UserProfile>())
                    request.profile = match.extra.value<UserProfile>();
                return request;
            },
            {kUserId}),
        route(QStringLiteral("search"),
            [me](const RouteMatch&) {
                return SearchPageRequest {
                    .publicTimeline = {.source = {.operation = Operation::PublicTimeline, .userId = me()}}};
            }),
        route(QStringLiteral("search_result"),
            [me](const RouteMatch& match) {
                return SearchResultPageRequest {
                    .query = match.query.value(QStringLiteral("q")), .userId = me()};
            }),
        route(QStringLiteral("search_user_timeline"),
            [userOrMe](const RouteMatch& match) {
                return SearchUserTimelinePageRequest {.query = match.query.value(QStringLiteral("q")),
                    .userId = userOrMe(match),
                    .name = match.query.text(QStringLiteral("name"))};
            }),
        route(QStringLiteral("paged_user_timeline"),
            [userOrMe](const RouteMatch& match) {
                PagedUserTimelinePageRequest request {.userId = userOrMe(match),
                    .startPage = startPage(match.query.value(QStringLiteral("page")))};
                if (match.extra.metaType() == QMetaType::fromType<UserProfile>())
                    request.profile = match.extra.value<UserProfile>();
                return request;
            }),
        route(QStringLiteral("favorites"),
            [](const RouteMatch& match) {
                // Favorites take the user only from the location, with no fallback to the selected
                // user.
                return TimelinePageRequest {.titleId = QStringLiteral("common-favorites"),
                    .pullToRefresh = false,
                    .timeline
                    = {.source = {.operation = Operation::Favorites, .userId = match.query.text(kUserId)}}};
            },
            {kUserId}),
        route(QStringLiteral("album"),
            [](const RouteMatch& match) { return AlbumPageRequest {.userId = match.query.text(kUserId)}; },
            {kUserId}),
        route(QStringLiteral("userview"),
            [](const RouteMatch& match) {
                // The home-timeline operation paired with the followed-by-user timeline id, for
                // the user named in the location only.
                return TimelinePageRequest {.titleId = QStringLiteral("common-posts-they-follow"),
                    .timeline
                    = {.source = {.operation = Operation::HomeTimeline, .userId = match.query.text(kUserId)},
                        .timelineId = QLatin1String(TimelineIds::kFollowedByUser)}};
            },
            {kUserId}),
        route(QStringLiteral("context"), statusDetail, {QStringLiteral("targetId")}),
        route(QStringLiteral("following"), userList(List::Following), {kUserId}),
        route(QStringLiteral("followers"), userList(List::Followers), {kUserId}),
        route(QStringLiteral("blocking"), userList(List::Blocking)),
        route(QStringLiteral("followRequest"), userList(List::FollowRequests)),
        route(QStringLiteral("settings"), [](const RouteMatch&) { return SettingsPageRequest {}; }),
        route(
            QStringLiteral("gallery"),
            [](const RouteMatch& match) {
                // The whole extra object is passed on as items, whatever it holds; this route
                // alone fades in full screen with the tab bar hidden.
                return GalleryPageRequest {
                    .statusId = match.query.text(QStringLiteral("statusId")), .items = match.extra};
            },
            {},
            RouteAttributes {
                .kind = PageKind::Fade, .presentation = Presentation::FullScreen, .hidesTabBar = true}),
    };
}

} // namespace tavlo
