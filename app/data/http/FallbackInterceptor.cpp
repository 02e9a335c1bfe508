#include "data/http/FallbackInterceptor.h"

#include "data/http/CurlTransport.h"
#include "data/http/HttpClient.h"
#include "core/log/Logger.h"

namespace tavlo {

bool FallbackInterceptor::isReplayable(const HttpError& error)
{
    if (error.kind != HttpError::Kind::Unknown || error.response || !error.raisedByTransport)
        return false;
    const bool safeMethod = error.request.method == "GET" || error.request.method == "HEAD";
    return safeMethod || !error.mayHaveReachedServer;
}

QCoro::Task<Interceptor::ErrorOutcome> FallbackInterceptor::onError(HttpError error, HttpClient& client)
{
    if (m_fellBack || !isReplayable(error))
        co_return error;
    m_fellBack = true;
    logger().warning(QStringLiteral("Native adapter failed (") + error.redactedDescription()
        + QStringLiteral("), falling back to the built-in socket HTTP client and retrying"));
    client.setTransport(std::make_shared<CurlTransport>());
    std::optional<HttpError> repeatFailure;
    try {
        co_return co_await client.fetch(error.request);
    } catch (const HttpError& repeat) {
        repeatFailure = repeat;
    }
    co_return *repeatFailure;
}

} // namespace tavlo
