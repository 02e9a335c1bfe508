/*
 * Always awaits the finished notice after the fetch, whatever the fetch's failure was, then
 * returns 1 or 0.
 */
#include "shell/startup/WidgetFeedRefreshMode.h"

#include "logic/widget/HomeWidgetFeed.h"

namespace tavlo {

QCoro::Task<int> refreshWidgetFeeds(HomeWidgetFeed& feed, bool force)
{
    const std::optional<Failure> failure = co_await feed.fetchForWidget(force);
    co_await feed.widgetFetchFinished();
    co_return failure ? 1 : 0;
}

} // namespace tavlo
