#pragma once

#include "data/http/Transport.h"

namespace tavlo {

// The fallback transport, over libcurl (standing in for a plain socket HTTP
// client). Each transfer runs on a worker thread, so the UI thread never
// blocks. It applies the request's connect, send and receive time-outs and
// follows redirects only within the same origin.
class CurlTransport : public Transport {
public:
    CurlTransport();

    QCoro::Task<Response> fetch(RequestOptions options) override;
};

} // namespace tavlo
