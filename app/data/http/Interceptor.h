#pragma once

#include "data/http/HttpError.h"
#include "data/http/RequestOptions.h"
#include "data/http/Response.h"

#include <QCoroTask>

#include <variant>

namespace tavlo {

class HttpClient;

// One link of a client's interceptor chain. Request hooks run in order before
// the transport, response hooks in order after it; error hooks run in order
// when anything failed. An error hook passes an error on (the same or another
// one) or resolves it with a response, which ends the chain with a success.
class Interceptor {
public:
    using ErrorOutcome = std::variant<HttpError, Response>;

    virtual ~Interceptor() = default;

    virtual QCoro::Task<RequestOptions> onRequest(RequestOptions options) { co_return options; }
    virtual QCoro::Task<Response> onResponse(Response response) { co_return response; }
    virtual QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client)
    {
        Q_UNUSED(client);
        co_return error;
    }
};

} // namespace tavlo
