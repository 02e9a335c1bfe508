/*
 * Sits over a timeline holder that reads statuses by page number. It relays the holder's state
 * changes as changed, so every property is recomputed from the holder's state and its start page.
 * Jumps go through goToPage, and the footer is given a modified copy of the state so it never
 * offers to append.
 */
#include "screens/paged/PagedTimelineController.h"

#include "logic/timeline/TimelineCubit.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

PagedTimelineController::PagedTimelineController(TimelineCubit* timeline, QObject* parent)
    : QObject(parent)
    , m_timeline(timeline)
{
    if (m_timeline)
        connect(m_timeline, &TimelineCubit::stateChanged, this, &PagedTimelineController::changed);
}

PagedTimelineController::~PagedTimelineController() = default;

int PagedTimelineController::pageCount(std::optional<qint64> statuses)
{
    if (!statuses || *statuses <= 0)
        return 0;
    // Ceiling division: 121 statuses gives (121 + 59) / 60 = 3 pages, and 60 gives exactly 1.
    return int((*statuses + kPageSize - 1) / kPageSize);
}

int PagedTimelineController::pageAt(double value, int totalPages)
{
    // Rounds half up and then clamps. A value of 2.5 opens page 3. With totalPages 0 the range is
    // 1..1.
    const int page = int(std::floor(value + 0.5));
    return std::clamp(page, 1, std::max(1, totalPages));
}

int PagedTimelineController::totalPages() const
{
    if (!m_timeline)
        return 0;
    const QVariant total = m_timeline->totalStatusesValue();
    // An invalid total means the count is unknown, which gives 0 pages.
    return pageCount(total.isValid() ? std::optional(total.toLongLong()) : std::nullopt);
}

int PagedTimelineController::shownPage() const
{
    // The page it started at, not the one its next load would ask for.
    return m_timeline ? m_timeline->source().startPage : 1;
}

QVariant PagedTimelineController::footerState() const
{
    if (!m_timeline)
        return {};
    // A copy is changed, not the holder's state. Without an error, hasMoreItems is true only while
    // a load runs or before any list exists, so the footer offers retry only after a failure.
    TimelineState shown = m_timeline->state();
    if (!shown.loadMoreError)
        shown.hasMoreItems = shown.isLoadingMore || !shown.statusList;
    return QVariant::fromValue(shown);
}

void PagedTimelineController::start()
{
    if (!m_timeline)
        return;
    const TimelineState& state = m_timeline->state();
    // A page that already shows statuses is not loaded again when the page reopens.
    if (!state.statusList || state.statusList->isEmpty())
        m_timeline->load(false);
}

bool PagedTimelineController::isLoading() const
{
    return m_timeline && (m_timeline->state().isLoadingMore || m_timeline->state().isRefreshing);
}

bool PagedTimelineController::jumpToPage(int page)
{
    if (!m_timeline || isLoading())
        return false;
    // A total of 0 still allows page 1. Asking for page 7 of 3 opens page 3.
    const int target = std::clamp(page, 1, std::max(1, totalPages()));
    // The same page with a load error counts as a change, so jumping there reloads it.
    if (target == shownPage() && !m_timeline->state().loadMoreError)
        return false;
    m_timeline->goToPage(target);
    return true;
}

void PagedTimelineController::retry()
{
    if (m_timeline && m_timeline->state().loadMoreError)
        m_timeline->load(false);
}

} // namespace tavlo
