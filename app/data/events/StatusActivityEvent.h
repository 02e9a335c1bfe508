#pragma once

#include "data/events/StatusActivity.h"
#include "data/models/Status.h"

#include <exception>

namespace tavlo {

// A change of a status's posting or deletion activity.
struct StatusActivityEvent {
    Status status;
    StatusActivity activity = StatusActivity::Draft;
    // Why a post or a deletion failed; null otherwise.
    std::exception_ptr error;
};

} // namespace tavlo
