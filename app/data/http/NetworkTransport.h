#pragma once

#include "data/http/Transport.h"

#include <chrono>
#include <memory>

namespace tavlo {

// The system session's idle time-out.
inline constexpr std::chrono::milliseconds kSystemIdleTimeout {60'000};

// The process's one way to the network, made once at start-up and shared by
// every HTTP client: the primary transport (the system transport wrapped in
// NativeTimeoutFixAdapter with platformIdle, or libcurl when that cannot be
// made) and the libcurl transport that a client falls back to, loaded on its
// first request.
class NetworkTransport {
public:
    explicit NetworkTransport(std::chrono::milliseconds idleTimeout = kSystemIdleTimeout);
    // Over a given primary transport, which never falls back.
    explicit NetworkTransport(std::shared_ptr<Transport> primary);

    const std::shared_ptr<Transport>& primary() const { return m_primary; }
    const std::shared_ptr<Transport>& fallback() const { return m_fallback; }
    // Whether the primary transport is the system transport, whose own
    // failures clients retry over the fallback.
    bool canFallBack() const { return m_canFallBack; }

private:
    std::shared_ptr<Transport> m_fallback;
    std::shared_ptr<Transport> m_primary;
    bool m_canFallBack;
};

} // namespace tavlo
