#pragma once

#include <exception>
#include <optional>

namespace tavlo {

// The HTTP status of a failure whose innermost error (below any AppError
// layers) is an error response of the service; absent for anything else.
std::optional<int> httpStatusOf(std::exception_ptr failure);

} // namespace tavlo
