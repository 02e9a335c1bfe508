/*
 * Decides whether a failure came from the system transport itself and asks the process-wide switch
 * to move to libcurl. Only when the switch is taken here is the request replayed through the
 * client. Every other outcome passes the original failure on unchanged.
 */
#include "data/http/FallbackInterceptor.h"

#include "core/log/Logger.h"
#include "data/http/HttpClient.h"

namespace tavlo {

FallbackInterceptor::FallbackInterceptor(std::shared_ptr<FallbackSwitch> fallbackSwitch)
    : m_switch(std::move(fallbackSwitch))
{
}

bool FallbackInterceptor::isReplayable(const HttpError& error)
{
    // Only an unknown-kind error raised by the transport without an answer qualifies; status
    // errors, time-outs and decoding failures, which carry a response, are not replayed.
    if (error.kind != HttpError::Kind::Unknown || error.response || !error.raisedByTransport)
        return false;
    const bool safeMethod = error.request.method == "GET" || error.request.method == "HEAD";
    // For example, a POST that may have reached the server is refused, while the same POST with
    // mayHaveReachedServer false is replayed.
    return safeMethod || !error.mayHaveReachedServer;
}

QCoro::Task<Interceptor::ErrorOutcome> FallbackInterceptor::onError(HttpError error, HttpClient& client)
{
    if (!isReplayable(error))
        co_return error;
    const FallbackSwitch::Decision decision = m_switch->switchOver();
    // Another failure took the choice first, so this one is not replayed, even if the switch now
    // points at libcurl.
    if (decision == FallbackSwitch::Decision::AlreadyTaken)
        co_return error;
    if (decision == FallbackSwitch::Decision::FallbackMissing) {
        logger().warning(QStringLiteral("Native adapter failed (") + error.redactedDescription()
            + QStringLiteral("), and the built-in socket HTTP client is not available"));
        co_return error;
    }
    logger().warning(QStringLiteral("Native adapter failed (") + error.redactedDescription()
        + QStringLiteral("), falling back to the built-in socket HTTP client and retrying"));
    // The replay's own failure replaces the original as this hook's outcome, so the hooks after
    // this one see one error.
    std::optional<HttpError> repeatFailure;
    try {
        co_return co_await client.replay(error.request);
    } catch (const HttpError& repeat) {
        repeatFailure = repeat;
    }
    co_return *repeatFailure;
}

} // namespace tavlo
