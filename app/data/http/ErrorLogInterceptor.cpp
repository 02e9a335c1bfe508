/*
 * Writes one error log line for each failure that reaches this hook, then passes the same failure
 * on, so later hooks and the caller still receive it.
 */
#include "data/http/ErrorLogInterceptor.h"

#include "core/log/Logger.h"

namespace tavlo {

QCoro::Task<Interceptor::ErrorOutcome> ErrorLogInterceptor::onError(HttpError error, HttpClient& client)
{
    Q_UNUSED(client);
    // A request that its page cancelled did not fail.
    if (error.kind == HttpError::Kind::Cancelled)
        co_return error;
    // A failure without an answer, such as a time-out, logs the literal "null" in the response's
    // place.
    const QString response = error.response ? error.response->redactedDescription() : QStringLiteral("null");
    logger().error(QStringLiteral("Repository onError: ") + error.redactedDescription() + QStringLiteral(", ")
        + response + QStringLiteral(", ") + error.request.redactedDescription());
    co_return error;
}

} // namespace tavlo
