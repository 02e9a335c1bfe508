#pragma once

#include "core/errors/Failure.h"
#include "data/events/StatusActivity.h"
#include "data/models/Status.h"

#include <optional>

namespace tavlo {

// A change of a status's posting or deletion activity.
struct StatusActivityEvent {
    Status status;
    StatusActivity activity = StatusActivity::Draft;
    // Why a post or a deletion failed; none otherwise.
    std::optional<Failure> error;
};

} // namespace tavlo
