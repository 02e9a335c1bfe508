/*
 * Builds what a profile page runs on: a profile holder for the requested user, three timeline
 * holders (posts newest first, posts oldest first, and photos), and the controller that takes them
 * together with the account's shared holders and services. The controller needs those holders to
 * exist first. So it stays null in the initializer list and is created at the end of the body.
 */
#include "screens/profile/ProfilePageObject.h"

#include "logic/profile/ProfileCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineIds.h"
#include "shell/router/TimelineHolders.h"

namespace tavlo {

namespace {

using Operation = TimelineSource::Operation;

// The newest-first posts use the user timeline's default paging and are named by the user timeline
// id, unlike the oldest-first order, whose id stays empty.
TimelineHolderSpec postsSpec(const QString& userId)
{
    return {.source = {.operation = Operation::UserTimeline, .userId = userId},
        .timelineId = QLatin1String(TimelineIds::kUser),
        .initialItems = std::nullopt};
}

// Read by anchored pages from the first post on, so nothing is stored.
TimelineHolderSpec oldestPostsSpec(const QString& userId)
{
    return {.source = {.operation = Operation::UserTimeline,
                .paging = TimelineSource::Paging::AnchoredPagesOldestFirst,
                .userId = userId},
        .timelineId = QString(),
        .initialItems = std::nullopt};
}

} // namespace

ProfilePageObject::ProfilePageObject(const ProfilePageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_tabIndex(request.tabIndex)
    , m_profile(new ProfileCubit(request.userId, context.repository, context.storage, request.profile, this))
    , m_controller(nullptr)
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
    // Each page makes its own holders for both post orders and the photos, passing this object as
    // their parent; filters and activity come from the account and are only handed on.
    const ProfilePageController::Holders holders {.profile = m_profile,
        .friendship = context.friendship,
        .newestPosts = makeTimelineHolder(postsSpec(request.userId), context, this),
        .oldestPosts = makeTimelineHolder(oldestPostsSpec(request.userId), context, this),
        .photos = makeTimelineHolder(photoTimelineSpec(request.userId), context, this),
        .filters = context.filters,
        .activity = context.activity};
    // Without a router the web host stays empty; the account ids, callbacks, picture cache and
    // clock are passed through from the context unchanged.
    m_controller = new ProfilePageController(holders,
        {.router = context.router,
            .webHost = context.router ? context.router->webHost() : QString(),
            .accountId = context.account.uniqueId,
            .selfUserId = context.account.profile.id,
            .favUsers = context.favUsers,
            .favoriteUsersChanged = context.favoriteUsersChanged,
            .profileFetched = context.profileFetched,
            .pictures = ProfileBackground::Pictures::cached(context.imageCache),
            .clock = context.clock},
        this);
}

ProfilePageObject::~ProfilePageObject() = default;

} // namespace tavlo
