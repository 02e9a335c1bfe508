/*
 * Finds the HTTP status inside a wrapped failure by rethrowing its innermost error and matching
 * the error's type.
 */
#include "logic/timeline/HttpStatusOf.h"

#include "core/errors/AppError.h"
#include "core/errors/HttpFailure.h"

namespace tavlo {

std::optional<int> httpStatusOf(std::exception_ptr failure)
{
    const std::exception_ptr inner = AppError::unwrap(std::move(failure));
    if (!inner)
        return std::nullopt;
    try {
        std::rethrow_exception(inner);
    } catch (const HttpFailure& http) {
        // Other HttpFailure kinds, and other error types, give no status.
        if (http.kind() == HttpFailure::Kind::BadResponse)
            return http.status();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace tavlo
