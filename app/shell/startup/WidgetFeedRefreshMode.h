#pragma once

#include <QCoroTask>

namespace tavlo {

class HomeWidgetFeed;

// The widget feeds rewritten without a UI, as a timer asks: fetched (every
// one when forced, else only when stale), then the host told the fetch
// ended, whatever came of it. The process's exit code: 0 when nothing
// failed, 1 otherwise.
QCoro::Task<int> refreshWidgetFeeds(HomeWidgetFeed& feed, bool force);

} // namespace tavlo
