#include "screens/search/SearchUserTimelinePageObject.h"

#include "shell/router/TimelineHolders.h"

namespace tavlo {
namespace {

// The name the title gives: the one the link named, else the account's own
// when it is the account's user.
QString nameOf(const SearchUserTimelinePageRequest& request, const PageContext& context)
{
    if (request.name.isEmpty() && request.userId == context.account.profile.id)
        return context.account.profile.screenName;
    return request.name;
}

} // namespace

SearchUserTimelinePageObject::SearchUserTimelinePageObject(
    const SearchUserTimelinePageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    // Without a query until the first search, so the list starts empty.
    , m_timeline(makeTimelineHolder(
          {.source = {.operation = TimelineSource::Operation::UserTimeline, .userId = request.userId}},
          context, this))
    , m_controller(new SearchUserTimelineController(
          m_timeline, nameOf(request, context), request.query.value_or(QString()), this))
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
}

SearchUserTimelinePageObject::~SearchUserTimelinePageObject() = default;

} // namespace tavlo
