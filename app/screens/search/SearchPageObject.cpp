/*
 * Assembles the search page: the public timeline holder made from the request, the controller over
 * it, and the account's shared holders.
 */
#include "screens/search/SearchPageObject.h"

#include "screens/search/SearchHolder.h"
#include "shell/router/TimelineHolders.h"

namespace tavlo {

// m_timeline is declared before m_controller, so it exists when the controller's services take it;
// the search holder is the context's or one owned by this object.
SearchPageObject::SearchPageObject(const SearchPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_tabIndex(request.tabIndex)
    , m_timeline(makeTimelineHolder(request.publicTimeline, context, this))
    , m_controller(new SearchPageController({.router = context.router,
                                                .search = searchHolderOf(context, this),
                                                .publicTimeline = m_timeline,
                                                .preferences = context.preferences,
                                                .favUsers = context.favUsers},
          this))
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
}

SearchPageObject::~SearchPageObject() = default;

} // namespace tavlo
