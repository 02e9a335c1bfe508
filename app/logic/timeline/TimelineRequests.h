#pragma once

#include "data/api/ApiClient.h"
#include "data/models/Status.h"
#include "logic/timeline/StatusListItem.h"
#include "logic/timeline/TimelinePosition.h"
#include "logic/timeline/TimelineSource.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace tavlo {

// A fetched page and where paging stands after it.
struct TimelinePage {
    QList<Status> statuses;
    TimelinePosition next;
};

// The service requests that fetch one page of a timeline's source. They
// only read their arguments: the holder decides whether an answer still
// counts before it takes the page and the new position.
class TimelineRequests {
public:
    TimelineRequests() = delete;

    // A full page of the service. A gap is always asked for a full page, and
    // anchored pages are counted in full pages, whatever count a load uses.
    static constexpr int kFullPage = 60;

    // The statuses newer than those shown; an empty list, without a request,
    // for a source that cannot refresh.
    static QCoro::Task<QList<Status>> newer(
        ApiClient& api, TimelineSource source, QList<StatusListItem> shown, int count);
    // The next page in the source's paging. A load that takes several
    // requests stops early, with an empty page, once isWanted answers false.
    static QCoro::Task<TimelinePage> older(ApiClient& api, TimelineSource source, TimelinePosition position,
        std::optional<QString> lastId, int count, std::function<bool()> isWanted);
    // The statuses newer than sinceId and not newer than maxId; only for a
    // source that can fill gaps.
    static QCoro::Task<QList<Status>> between(
        ApiClient& api, const TimelineSource& source, QString sinceId, QString maxId);
};

} // namespace tavlo
