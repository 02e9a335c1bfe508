#pragma once

#include "data/http/HttpError.h"
#include "data/http/Interceptor.h"
#include "data/http/RequestOptions.h"
#include "data/http/Response.h"
#include "data/http/ResponseTransformer.h"
#include "data/http/Transport.h"

#include <QCoroTask>

#include <memory>
#include <vector>

namespace tavlo {

// Our small HTTP client: base options, an ordered interceptor chain, a
// transport and a response transformer. It follows redirects
// itself, each hop through the request hooks and the request's own signer,
// so a signed request is signed again for the URL it is redirected to. Keep
// it in a shared_ptr: a request in flight holds the client alive until it
// completes.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    HttpClient(RequestOptions baseOptions, std::shared_ptr<Transport> transport,
        std::unique_ptr<ResponseTransformer> transformer);

    void addInterceptor(std::shared_ptr<Interceptor> interceptor);
    std::shared_ptr<Transport> transport() const { return m_transport; }

    // Options for METHOD path, seeded from the base options.
    RequestOptions newRequest(const QByteArray& method, const QString& path) const;

    // Sends a request through the whole chain. Throws HttpFailure, or
    // DecodingFailure for an answer whose body could not be decoded.
    QCoro::Task<Response> send(RequestOptions options);

    // The same, failing with the HttpError itself.
    QCoro::Task<Response> fetch(RequestOptions options);

    // Sends a failed request again through the request and response hooks
    // only: its failure goes back to the error hook that replays it, so the
    // hooks after that one see one failure, not two.
    QCoro::Task<Response> replay(RequestOptions options);

private:
    QCoro::Task<Response> dispatch(RequestOptions options);
    QCoro::Task<Response> exchange(RequestOptions options);

    RequestOptions m_baseOptions;
    std::shared_ptr<Transport> m_transport;
    std::unique_ptr<ResponseTransformer> m_transformer;
    std::vector<std::shared_ptr<Interceptor>> m_interceptors;
};

} // namespace tavlo
