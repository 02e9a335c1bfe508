/*
 * Builds a timeline page's object from the request and the page context: the timeline holder is
 * made with this object passed as its parent, and the other fields are copied from request and
 * context.
 */
#include "screens/timeline/TimelinePageObject.h"

#include "shell/router/TimelineHolders.h"

namespace tavlo {

TimelinePageObject::TimelinePageObject(const TimelinePageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_timeline(makeTimelineHolder(request.timeline, context, this))
    , m_titleId(request.titleId)
    , m_tabIndex(request.tabIndex)
    , m_pullToRefresh(request.pullToRefresh)
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
}

TimelinePageObject::~TimelinePageObject() = default;

} // namespace tavlo
