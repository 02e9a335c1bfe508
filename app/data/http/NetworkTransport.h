#pragma once

#include "data/http/FallbackSwitch.h"
#include "data/http/Transport.h"

#include <chrono>
#include <memory>

namespace tavlo {

// The system session's idle time-out.
inline constexpr std::chrono::milliseconds kSystemIdleTimeout {60'000};

// The process's one way to the network, made once at start-up and shared by
// every HTTP client: the primary transport (the system transport wrapped in
// NativeTimeoutFixAdapter with platformIdle, behind the process's switch to
// the libcurl transport, loaded on its first request; or libcurl alone when
// the system transport cannot be made).
class NetworkTransport {
public:
    explicit NetworkTransport(std::chrono::milliseconds idleTimeout = kSystemIdleTimeout);
    // Over a given primary transport, which never falls back.
    explicit NetworkTransport(std::shared_ptr<Transport> primary);

    const std::shared_ptr<Transport>& primary() const { return m_primary; }
    // The switch that clients turn when the system transport itself fails;
    // none when the primary transport is not the system transport.
    const std::shared_ptr<FallbackSwitch>& fallbackSwitch() const { return m_switch; }

private:
    std::shared_ptr<FallbackSwitch> m_switch;
    std::shared_ptr<Transport> m_primary;
};

} // namespace tavlo
