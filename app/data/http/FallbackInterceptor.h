#pragma once

#include "data/http/Interceptor.h"
#include "data/http/Transport.h"

#include <memory>

namespace tavlo {

// Switches a client from the system transport to the shared libcurl one
// after the system transport itself failed (kind unknown, no response), and
// replays the failed request through the request and response hooks. It
// happens once per client: the flag is set before the first wait, so of
// several requests failing together only the first is replayed. A request
// other than GET or HEAD is replayed only when no connection was made, so
// nothing is posted twice. A failed replay goes on as this hook's failure,
// so the hooks after it see (and log) it once. A fallback that is not
// available (its library is missing) is never switched to: the failure
// stands and the client keeps its transport.
class FallbackInterceptor : public Interceptor {
public:
    explicit FallbackInterceptor(std::shared_ptr<Transport> fallback);

    QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client) override;

private:
    static bool isReplayable(const HttpError& error);

    std::shared_ptr<Transport> m_fallback;
    bool m_fellBack = false;
};

} // namespace tavlo
