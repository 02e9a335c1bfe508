#pragma once

#include "data/http/FallbackSwitch.h"
#include "data/http/Interceptor.h"

#include <memory>

namespace tavlo {

// Switches the process from the system transport to the shared libcurl one
// after the system transport itself failed (kind unknown, no response), and
// replays the failed request through the request and response hooks. The
// switch is taken once per process (FallbackSwitch): only the request that
// took it is replayed, so of several requests failing together, on this
// client or another, only the first is. A request other than GET or HEAD is
// replayed only when no connection was made, so nothing is posted twice. A
// failed replay goes on as this hook's failure, so the hooks after it see
// (and log) it once. A fallback that is not available (its library is
// missing) is never switched to: the failure stands and every client keeps
// the system transport.
class FallbackInterceptor : public Interceptor {
public:
    explicit FallbackInterceptor(std::shared_ptr<FallbackSwitch> fallbackSwitch);

    QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client) override;

private:
    static bool isReplayable(const HttpError& error);

    std::shared_ptr<FallbackSwitch> m_switch;
};

} // namespace tavlo
