#pragma once

#include "data/http/Interceptor.h"

namespace tavlo {

// Switches a client from the system transport to libcurl after the system
// transport itself failed (kind unknown, no response), and sends the failed
// request once more through the whole chain. It happens once per client: the
// flag is set before the first wait, so of several requests failing together
// only the first is replayed. A request other than GET or HEAD is replayed
// only when no connection was made, so nothing is posted twice.
class FallbackInterceptor : public Interceptor {
public:
    QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client) override;

private:
    static bool isReplayable(const HttpError& error);

    bool m_fellBack = false;
};

} // namespace tavlo
