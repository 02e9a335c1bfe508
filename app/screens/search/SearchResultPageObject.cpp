/*
 * Builds the results page's parts from the request and the page context: two timeline holders over
 * the same user id and query, one over public statuses and one over the user's own, a user search
 * over the query, and the controller that is handed these with the router and a search holder.
 */
#include "screens/search/SearchResultPageObject.h"

#include "logic/userlist/UserListKinds.h"
#include "screens/search/SearchHolder.h"
#include "shell/router/TimelineHolders.h"

namespace tavlo {
namespace {

using Operation = TimelineSource::Operation;

// A spec with only its source set; every other field keeps its default.
TimelineHolderSpec searchOf(Operation operation, const QString& userId, const std::optional<QString>& query)
{
    return {.source = {.operation = operation, .userId = userId, .query = query}};
}

} // namespace

// The controller is initialised after m_results, m_ownResults and m_users because the header
// declares them first, so it receives built pointers; a missing query becomes an empty string for
// both the user search and the controller.
SearchResultPageObject::SearchResultPageObject(
    const SearchResultPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_results(makeTimelineHolder(
          searchOf(Operation::PublicTimeline, request.userId, request.query), context, this))
    , m_ownResults(
          makeTimelineHolder(searchOf(Operation::UserTimeline, request.userId, request.query), context, this))
    , m_users(new SearchUserCubit(request.query.value_or(QString()), context.repository, this))
    , m_controller(new SearchResultPageController(request.query.value_or(QString()),
          {.router = context.router,
              .search = searchHolderOf(context, this),
              .results = m_results,
              .ownResults = m_ownResults,
              .users = m_users},
          this))
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
    , m_sounds(context.sounds)
{
}

SearchResultPageObject::~SearchResultPageObject() = default;

} // namespace tavlo
