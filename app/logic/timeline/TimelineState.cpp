#include "logic/timeline/TimelineState.h"

#include "core/errors/AppError.h"

namespace tavlo {

TimelineState TimelineState::copyWithoutErrors() const
{
    TimelineState copy = *this;
    copy.refreshError = nullptr;
    copy.loadMoreError = nullptr;
    return copy;
}

QString TimelineState::refreshErrorText() const
{
    return refreshError ? AppError::formatError(refreshError) : QString();
}

QVariant TimelineState::timestampValue() const
{
    return timestamp ? QVariant(*timestamp) : QVariant();
}

QString TimelineState::gapErrorText(const QString& gapKey) const
{
    const std::exception_ptr error = gapErrors.value(gapKey);
    return error ? AppError::formatError(error) : QString();
}

int TimelineState::currentListCount() const
{
    return statusList ? int(statusList->size()) : 0;
}

} // namespace tavlo
