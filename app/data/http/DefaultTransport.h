#pragma once

#include "data/http/Transport.h"

#include <chrono>
#include <memory>

namespace tavlo {

// The system session's idle time-out.
inline constexpr std::chrono::milliseconds kSystemIdleTimeout {60'000};

// The transport every client starts with: the system transport wrapped in
// NativeTimeoutFixAdapter (platformIdle), or libcurl when that cannot be made.
std::shared_ptr<Transport> makeDefaultTransport(std::chrono::milliseconds idleTimeout = kSystemIdleTimeout);

// Whether a transport is the wrapped system transport (and may fall back).
bool isSystemTransport(const std::shared_ptr<Transport>& transport);

} // namespace tavlo
