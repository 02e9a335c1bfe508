/*
 * Read helpers that turn the state's optional fields into values a view can show, empty or null
 * when absent.
 */
#include "logic/timeline/TimelineState.h"

namespace tavlo {

TimelineState TimelineState::copyWithoutErrors() const
{
    // Everything else is kept, including gap errors and loading gaps.
    TimelineState copy = *this;
    copy.refreshError.reset();
    copy.loadMoreError.reset();
    return copy;
}

QString TimelineState::refreshErrorText() const
{
    return refreshError ? refreshError->message : QString();
}

QVariant TimelineState::timestampValue() const
{
    return timestamp ? QVariant(*timestamp) : QVariant();
}

QString TimelineState::gapErrorText(const QString& gapKey) const
{
    const auto error = gapErrors.constFind(gapKey);
    return error != gapErrors.cend() ? error->message : QString();
}

int TimelineState::currentListCount() const
{
    // Zero before the first load.
    return statusList ? int(statusList->size()) : 0;
}

} // namespace tavlo
