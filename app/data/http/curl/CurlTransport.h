#pragma once

#include "data/http/Transport.h"

namespace tavlo {

// The fallback transport, over libcurl (standing in for a plain socket HTTP
// client). Each transfer runs on a worker thread, so the UI thread never
// blocks. It applies the request's connect, send and receive time-outs and
// returns a redirect as the answer: the client decides whether to follow.
// A cancelled request stops within about a second (libcurl's progress
// interval while a transfer is idle).
class CurlTransport : public Transport {
public:
    CurlTransport();

    QCoro::Task<Response> fetch(RequestOptions options) override;
};

} // namespace tavlo
