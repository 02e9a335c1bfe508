#pragma once

#include "data/http/RequestOptions.h"
#include "data/http/Response.h"

#include <QCoroTask>

namespace tavlo {

// Carries one request to the server and brings back its raw answer (status,
// headers, body; data stays empty). Throws HttpError when no usable answer
// arrived; an answer of any status is returned, the client validates it.
class Transport {
public:
    virtual ~Transport() = default;
    virtual QCoro::Task<Response> fetch(RequestOptions options) = 0;
    // False when no request can be sent at all: a transport loaded on first
    // use whose library is missing.
    virtual bool isAvailable() { return true; }
};

} // namespace tavlo
