/*
 * Runs a request through the interceptor chain. fetch calls dispatch, which for each redirect hop
 * runs the request hooks, signs the request and calls exchange on the transport, then checks the
 * status, transforms the response and runs the response hooks. In fetch, failures from dispatch go
 * through the error hooks in order, and any hook may resolve one with a response; send turns what
 * remains into caller-facing failures. replay enters at dispatch, so the error hooks do not run a
 * second time.
 */
#include "data/http/HttpClient.h"

#include "core/errors/DecodingFailure.h"
#include "data/http/Redirect.h"

namespace tavlo {

HttpClient::HttpClient(RequestOptions baseOptions, std::shared_ptr<Transport> transport,
    std::unique_ptr<ResponseTransformer> transformer)
    : m_baseOptions(std::move(baseOptions))
    , m_transport(std::move(transport))
    , m_transformer(std::move(transformer))
{
}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

RequestOptions HttpClient::newRequest(const QByteArray& method, const QString& path) const
{
    RequestOptions options = m_baseOptions;
    options.method = method;
    options.path = path;
    return options;
}

QCoro::Task<Response> HttpClient::send(RequestOptions options)
{
    // The error is kept and raised after the handler, where rethrowForCaller turns it into an
    // HttpFailure or a DecodingFailure.
    std::optional<HttpError> failure;
    try {
        co_return co_await fetch(std::move(options));
    } catch (const HttpError& error) {
        failure = error;
    }
    failure->rethrowForCaller();
}

// One hop: the request as the interceptors passed it on, over the transport.
QCoro::Task<Response> HttpClient::exchange(RequestOptions options)
{
    // This check runs before every hop, so a cancel between redirects stops the next hop before it
    // is sent.
    if (options.isCancelled())
        throw HttpError::cancelled(options);
    // The local shared_ptr keeps this transport alive across the await.
    const std::shared_ptr<Transport> transport = m_transport;
    Response response;
    try {
        response = co_await transport->fetch(options);
    } catch (HttpError& error) {
        // A transport may have adapted the options (the system transport
        // drops the connect and receive limits); a replay starts from what
        // the chain sent.
        error.request = options;
        throw;
    }
    // The response records the options actually sent on this hop, which the redirect and status
    // checks read.
    response.request = std::move(options);
    co_return response;
}

QCoro::Task<Response> HttpClient::dispatch(RequestOptions options)
{
    Response response;
    for (int redirects = 0;; ++redirects) {
        // options stays as the loop received it, while sent picks up the hooks' changes;
        // redirectedRequest is given both.
        RequestOptions sent = options;
        for (const auto& interceptor : m_interceptors)
            sent = co_await interceptor->onRequest(std::move(sent));
        // Signing follows the hooks, so the signature covers the final headers and this hop's URL.
        if (sent.sign)
            sent.setHeader("Authorization", sent.sign(sent));
        response = co_await exchange(std::move(sent));
        std::optional<RequestOptions> next = redirectedRequest(options, response.request, response);
        if (!next)
            break;
        // Take kMaxRedirects as 5: the first request plus five redirected hops are sent, and a
        // redirect answer to the sixth throws BadResponse with that answer attached.
        if (redirects == kMaxRedirects) {
            RequestOptions last = response.request;
            throw HttpError(HttpError::Kind::BadResponse, std::move(last),
                QStringLiteral("Stopped after %1 redirects").arg(kMaxRedirects), std::move(response));
        }
        options = std::move(*next);
    }
    const RequestOptions& sent = response.request;
    const auto& validate = sent.validateStatus;
    // Without a validateStatus, only a missing status fails; with one, the predicate decides, so
    // baseOptions fails a 404.
    if (validate ? !validate(response.statusCode) : !response.statusCode) {
        const QString status
            = response.statusCode ? QString::number(*response.statusCode) : QStringLiteral("no status");
        RequestOptions failed = sent;
        throw HttpError(HttpError::Kind::BadResponse, std::move(failed),
            QStringLiteral("The server answered with ") + status, std::move(response));
    }
    // A body that cannot be decoded becomes an Unknown error flagged decodingFailed that keeps its
    // response, so the fallback hook does not replay it and send raises it as DecodingFailure.
    try {
        m_transformer->transform(response);
    } catch (const DecodingFailure& decoding) {
        RequestOptions failed = response.request;
        HttpError error(HttpError::Kind::Unknown, std::move(failed), decoding.message(), std::move(response));
        error.decodingFailed = true;
        throw error;
    }
    for (const auto& interceptor : m_interceptors)
        response = co_await interceptor->onResponse(std::move(response));
    co_return response;
}

QCoro::Task<Response> HttpClient::replay(RequestOptions options)
{
    // This keeps the client alive while the replay runs, as fetch does.
    const std::shared_ptr<HttpClient> self = shared_from_this();
    try {
        co_return co_await dispatch(options);
    } catch (const HttpError&) {
        throw;
    } catch (const std::exception& error) {
        // Any other exception becomes an Unknown error on the replayed options, as in fetch.
        throw HttpError(HttpError::Kind::Unknown, options, QString::fromUtf8(error.what()));
    }
}

QCoro::Task<Response> HttpClient::fetch(RequestOptions options)
{
    // A request in flight keeps the client, its transport and its interceptors alive.
    const std::shared_ptr<HttpClient> self = shared_from_this();
    std::optional<HttpError> failure;
    try {
        co_return co_await dispatch(options);
    } catch (const HttpError& error) {
        failure = error;
    } catch (const std::exception& error) {
        // A wrapped exception is not marked raisedByTransport, so the fallback hook never replays
        // it.
        failure = HttpError(HttpError::Kind::Unknown, options, QString::fromUtf8(error.what()));
    }
    for (const auto& interceptor : m_interceptors) {
        // Each hook receives the previous hook's error; the first one that returns a Response ends
        // the chain with success and skips the rest.
        Interceptor::ErrorOutcome outcome = co_await interceptor->onError(std::move(*failure), *this);
        if (auto* resolved = std::get_if<Response>(&outcome))
            co_return std::move(*resolved);
        failure = std::get<HttpError>(std::move(outcome));
    }
    // When no hook resolves it, the last hook's error is thrown.
    throw *failure;
}

} // namespace tavlo
