#include "data/http/FallbackInterceptor.h"

#include "core/log/Logger.h"
#include "data/http/HttpClient.h"

namespace tavlo {

FallbackInterceptor::FallbackInterceptor(std::shared_ptr<Transport> fallback)
    : m_fallback(std::move(fallback))
{
}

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
    if (!m_fallback->isAvailable()) {
        logger().warning(QStringLiteral("Native adapter failed (") + error.redactedDescription()
            + QStringLiteral("), and the built-in socket HTTP client is not available"));
        co_return error;
    }
    logger().warning(QStringLiteral("Native adapter failed (") + error.redactedDescription()
        + QStringLiteral("), falling back to the built-in socket HTTP client and retrying"));
    client.setTransport(m_fallback);
    std::optional<HttpError> repeatFailure;
    try {
        co_return co_await client.replay(error.request);
    } catch (const HttpError& repeat) {
        repeatFailure = repeat;
    }
    co_return *repeatFailure;
}

} // namespace tavlo
