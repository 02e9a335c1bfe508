#include "shell/router/HolderSpecs.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouteTable.h"

namespace tavlo {
namespace {

const QString kUserId = QStringLiteral("userId");

PageSpec userListPage(const QString& titleId, const HolderSpec& holder, bool followRequests = false)
{
    PageSpec spec {.page = QStringLiteral("UserListPage"),
        .arguments = {{QStringLiteral("titleId"), titleId}},
        .holders = {holder}};
    if (followRequests)
        spec.arguments.insert(QStringLiteral("followRequests"), true);
    return spec;
}

// A whole number of at least 1; 1 when absent or unreadable.
int startPage(const std::optional<QString>& text)
{
    bool ok = false;
    const int page = text ? text->toInt(&ok) : 0;
    return ok && page >= 1 ? page : 1;
}

PageSpec contextPage(const RouteMatch& match, const RouteTableContext& context)
{
    const std::optional<StatusListItem>& pending = context.shared->pendingStatusItem;
    HolderSpec target
        = holders::timeline(QStringLiteral("ContextTimelineCubit"), context.accounts.selectedUserId());
    target.arguments.insert(QStringLiteral("statusId"), match.query.text(QStringLiteral("targetId")));
    if (const auto reply = match.query.value(QStringLiteral("inReplyToStatusId")))
        target.arguments.insert(QStringLiteral("inReplyToStatusId"), *reply);
    if (pending)
        target.arguments.insert(QStringLiteral("initialItems"), QVariant::fromValue(QList {*pending}));
    PageSpec spec {.page = QStringLiteral("StatusDetailPage"),
        .arguments
        = {{QStringLiteral("showOriginal"), match.query.text(QStringLiteral("showOriginal")) == u"true"}},
        .holders = {target}};
    if (const auto repostId = match.query.value(QStringLiteral("repostStatusId"))) {
        HolderSpec repost
            = holders::timeline(QStringLiteral("ContextTimelineCubit"), context.accounts.selectedUserId());
        repost.arguments.insert(QStringLiteral("statusId"), *repostId);
        if (pending && pending->repostItem())
            repost.arguments.insert(
                QStringLiteral("initialItems"), QVariant::fromValue(QList {*pending->repostItem()}));
        spec.holders.append(repost);
    }
    return spec;
}

} // namespace

QList<RouteRef> commonRoutes(const QString& branch, const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    const auto route = [&branch](const QString& path, std::function<PageSpec(const RouteMatch&)> page,
                           QStringList required = {}, RouteAttributes attributes = {}) {
        return KeyedGoRoute(branch + u'/' + path, path, std::move(page), {}, std::move(required), attributes);
    };
    const auto me = [ctx] { return ctx->accounts.selectedUserId(); };
    // A user id the location names, else the selected account's user.
    const auto userOrMe = [me](const RouteMatch& match) {
        const QString named = match.query.text(kUserId);
        return named.isEmpty() ? me() : named;
    };

    return {
        route(QStringLiteral("userProfile"),
            [](const RouteMatch& match) {
                const QString userId = match.query.text(kUserId);
                return PageSpec {.page = QStringLiteral("ProfilePage"),
                    .arguments = {{kUserId, userId}},
                    .holders = holders::profile(userId)};
            },
            {kUserId}),
        route(QStringLiteral("search"),
            [me](const RouteMatch&) {
                return PageSpec {.page = QStringLiteral("SearchPage"),
                    .holders = {holders::timeline(QStringLiteral("PublicTimelineCubit"), me())}};
            }),
        route(QStringLiteral("search_result"),
            [me](const RouteMatch& match) {
                const auto query = match.query.value(QStringLiteral("q"));
                return PageSpec {.page = QStringLiteral("SearchResultPage"),
                    .arguments = {{QStringLiteral("q"), query.value_or(QString())}},
                    .holders = {holders::search(QStringLiteral("PublicTimelineCubit"), me(), query),
                        holders::search(QStringLiteral("UserTimelineCubit"), me(), query),
                        HolderSpec {.type = QStringLiteral("SearchUserCubit"),
                            .arguments = {{QStringLiteral("query"), query.value_or(QString())},
                                {QStringLiteral("startPage"), 1}}}}};
            }),
        route(QStringLiteral("search_user_timeline"),
            [userOrMe](const RouteMatch& match) {
                const auto query = match.query.value(QStringLiteral("q"));
                return PageSpec {.page = QStringLiteral("SearchUserTimelinePage"),
                    .arguments
                    = {{QStringLiteral("q"), query.value_or(QString())}, {kUserId, match.query.text(kUserId)},
                        {QStringLiteral("name"), match.query.text(QStringLiteral("name"))}},
                    .holders
                    = {holders::search(QStringLiteral("UserTimelineCubit"), userOrMe(match), query)}};
            }),
        route(QStringLiteral("paged_user_timeline"),
            [userOrMe](const RouteMatch& match) {
                HolderSpec holder
                    = holders::timeline(QStringLiteral("UserPagedTimelineCubit"), userOrMe(match));
                holder.arguments.insert(
                    QStringLiteral("startPage"), startPage(match.query.value(QStringLiteral("page"))));
                return PageSpec {.page = QStringLiteral("PagedUserTimelinePage"),
                    .arguments = {{kUserId, userOrMe(match)}},
                    .holders = {holder}};
            }),
        route(QStringLiteral("favorites"),
            [](const RouteMatch& match) {
                return PageSpec {.page = QStringLiteral("TimelinePage"),
                    .arguments = {{QStringLiteral("titleId"), QStringLiteral("common-favorites")},
                        {QStringLiteral("pullToRefresh"), false}},
                    .holders = {holders::timeline(
                        QStringLiteral("FavoritesTimelineCubit"), match.query.text(kUserId))}};
            },
            {kUserId}),
        route(QStringLiteral("album"),
            [](const RouteMatch& match) {
                return PageSpec {.page = QStringLiteral("AlbumPage"),
                    .arguments = {{QStringLiteral("titleId"), QStringLiteral("common-photos")}},
                    .holders = {holders::timeline(QStringLiteral("PhotoTimelineCubit"),
                        match.query.text(kUserId), QStringLiteral("photoTimeline"))}};
            },
            {kUserId}),
        route(QStringLiteral("userview"),
            [](const RouteMatch& match) {
                return PageSpec {.page = QStringLiteral("TimelinePage"),
                    .arguments = {{QStringLiteral("titleId"), QStringLiteral("common-posts-they-follow")},
                        {QStringLiteral("pullToRefresh"), true}},
                    .holders = {holders::timeline(QStringLiteral("TimelineCubit"), match.query.text(kUserId),
                        QStringLiteral("userview"))}};
            },
            {kUserId}),
        route(QStringLiteral("context"), [ctx](const RouteMatch& match) { return contextPage(match, *ctx); },
            {QStringLiteral("targetId")}),
        route(QStringLiteral("following"),
            [](const RouteMatch& match) {
                return userListPage(QStringLiteral("common-following"),
                    holders::timeline(QStringLiteral("FollowingCubit"), match.query.text(kUserId)));
            },
            {kUserId}),
        route(QStringLiteral("followers"),
            [](const RouteMatch& match) {
                return userListPage(QStringLiteral("common-followers"),
                    holders::timeline(QStringLiteral("FollowersCubit"), match.query.text(kUserId)));
            },
            {kUserId}),
        route(QStringLiteral("blocking"),
            [](const RouteMatch&) {
                return userListPage(QStringLiteral("common-block-list"),
                    HolderSpec {.type = QStringLiteral("BlockingCubit")});
            }),
        route(QStringLiteral("followRequest"),
            [](const RouteMatch&) {
                return userListPage(QStringLiteral("common-follow-requests"),
                    HolderSpec {.type = QStringLiteral("FollowRequestCubit")}, true);
            }),
        route(
            QStringLiteral("gallery"),
            [ctx](const RouteMatch& match) {
                // The items are checked against the gallery's item type where the
                // gallery's holder is made.
                const QVariant items = match.extra.isValid() ? match.extra : ctx->shared->pendingGalleryItems;
                return PageSpec {.page = QStringLiteral("GalleryPage"),
                    .holders = {HolderSpec {.type = QStringLiteral("GalleryCubit"),
                        .arguments
                        = {{QStringLiteral("statusId"), match.query.text(QStringLiteral("statusId"))},
                            {QStringLiteral("items"), items}}}}};
            },
            {},
            RouteAttributes {
                .kind = PageKind::Fade, .presentation = Presentation::FullScreen, .hidesTabBar = true}),
    };
}

} // namespace tavlo
