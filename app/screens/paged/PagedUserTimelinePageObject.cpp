/*
 * Makes a user timeline holder that reads anchored pages, starting at the requested page, with a
 * paged controller over it. The account's shared holders are passed on from the context as they
 * are.
 */
#include "screens/paged/PagedUserTimelinePageObject.h"

#include "shell/router/TimelineHolders.h"

namespace tavlo {

// The status count comes from the request's profile when it has one, so the number of pages is
// known before any fetch. m_timeline is initialised before m_controller.
PagedUserTimelinePageObject::PagedUserTimelinePageObject(
    const PagedUserTimelinePageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_timeline(makeTimelineHolder(
          {.source = {.operation = TimelineSource::Operation::UserTimeline,
               .paging = TimelineSource::Paging::AnchoredPages,
               .userId = request.userId,
               .startPage = request.startPage,
               .totalStatuses = request.profile ? request.profile->statusesCount : std::nullopt}},
          context, this))
    , m_controller(new PagedTimelineController(m_timeline, this))
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
}

PagedUserTimelinePageObject::~PagedUserTimelinePageObject() = default;

} // namespace tavlo
