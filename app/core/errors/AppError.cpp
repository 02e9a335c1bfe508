/*
 * Keeps a thrown failure as a Failure value and keeps its detail as UTF-8 text for what().
 */
#include "core/errors/AppError.h"

namespace tavlo {

AppError::AppError(const std::exception_ptr& wrapped)
    : AppError(Failure::of(wrapped))
{
}

AppError::AppError(Failure failure)
    : m_failure(std::move(failure))
    , m_what(m_failure.detail.toUtf8())
{
}

} // namespace tavlo
