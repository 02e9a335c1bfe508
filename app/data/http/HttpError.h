#pragma once

#include "core/errors/HttpFailure.h"
#include "data/http/RequestOptions.h"
#include "data/http/Response.h"

#include <QString>

#include <exception>
#include <optional>

namespace tavlo {

// A failed request inside the HTTP layer, as transports raise it and the
// interceptors' error hooks see it. Callers of HttpClient::send() receive it
// as an HttpFailure (or a DecodingFailure when the body could not be decoded).
class HttpError : public std::exception {
public:
    using Kind = HttpFailure::Kind;

    HttpError(
        Kind kind, RequestOptions request, QString message, std::optional<Response> response = std::nullopt);

    Kind kind;
    RequestOptions request;
    std::optional<Response> response;
    // The underlying failure's text.
    QString message;
    // False only when the transport knows no byte reached the server (no
    // connection was made); a request that failed so may safely be sent again.
    bool mayHaveReachedServer = true;
    // Raised by the system transport itself, not by the service or our own code.
    bool raisedByTransport = false;
    // The answer arrived but its body could not be decoded.
    bool decodingFailed = false;

    // A request stopped through its cancel handle.
    static HttpError cancelled(RequestOptions request);

    static QString kindName(Kind kind);
    // "HttpError [kind]: message", without credentials.
    QString redactedDescription() const;
    // Throws what callers of the HTTP layer receive.
    [[noreturn]] void rethrowForCaller() const;

    const char* what() const noexcept override;

private:
    mutable QByteArray m_what;
};

} // namespace tavlo
