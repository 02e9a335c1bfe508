#include "data/http/HttpClient.h"

#include "core/errors/DecodingFailure.h"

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
    std::optional<HttpError> failure;
    try {
        co_return co_await fetch(std::move(options));
    } catch (const HttpError& error) {
        failure = error;
    }
    failure->rethrowForCaller();
}

QCoro::Task<Response> HttpClient::dispatch(RequestOptions options)
{
    for (const auto& interceptor : m_interceptors)
        options = co_await interceptor->onRequest(std::move(options));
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
    response.request = options;
    const auto& validate = options.validateStatus;
    if (validate ? !validate(response.statusCode) : !response.statusCode) {
        const QString status
            = response.statusCode ? QString::number(*response.statusCode) : QStringLiteral("no status");
        throw HttpError(HttpError::Kind::BadResponse, options,
            QStringLiteral("The server answered with ") + status, std::move(response));
    }
    try {
        m_transformer->transform(response);
    } catch (const DecodingFailure& decoding) {
        HttpError error(HttpError::Kind::Unknown, options, decoding.message(), std::move(response));
        error.decodingFailed = true;
        throw error;
    }
    for (const auto& interceptor : m_interceptors)
        response = co_await interceptor->onResponse(std::move(response));
    co_return response;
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
        failure = HttpError(HttpError::Kind::Unknown, options, QString::fromUtf8(error.what()));
    }
    for (const auto& interceptor : m_interceptors) {
        Interceptor::ErrorOutcome outcome = co_await interceptor->onError(std::move(*failure), *this);
        if (auto* resolved = std::get_if<Response>(&outcome))
            co_return std::move(*resolved);
        failure = std::get<HttpError>(std::move(outcome));
    }
    throw *failure;
}

} // namespace tavlo
