/*
 * Builds HTTP-layer errors, names their kinds and renders a masked description for logs and
 * what(). It also converts an error into the exception that callers of send receive.
 */
#include "data/http/HttpError.h"

#include "core/errors/DecodingFailure.h"
#include "data/http/SecretMasking.h"

namespace tavlo {

HttpError::HttpError(Kind kind, RequestOptions request, QString message, std::optional<Response> response)
    : kind(kind)
    , request(std::move(request))
    , response(std::move(response))
    , message(std::move(message))
{
}

HttpError HttpError::cancelled(RequestOptions request)
{
    return HttpError(Kind::Cancelled, std::move(request), QStringLiteral("The request was cancelled"));
}

QString HttpError::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Unknown:
        return QStringLiteral("unknown");
    case Kind::ConnectionTimeout:
        return QStringLiteral("connection timeout");
    case Kind::SendTimeout:
        return QStringLiteral("send timeout");
    case Kind::ReceiveTimeout:
        return QStringLiteral("receive timeout");
    case Kind::BadResponse:
        return QStringLiteral("bad response");
    case Kind::ConnectionError:
        return QStringLiteral("connection error");
    case Kind::Cancelled:
        return QStringLiteral("cancelled");
    case Kind::BadCertificate:
        return QStringLiteral("bad certificate");
    }
    // Reached only for a value outside the listed kinds.
    return QStringLiteral("unknown");
}

QString HttpError::redactedDescription() const
{
    // Masking covers the message; the kind name comes from the fixed list above.
    return QStringLiteral("HttpError [") + kindName(kind) + QStringLiteral("]: ") + maskedText(message);
}

void HttpError::rethrowForCaller() const
{
    // This test comes first because such an error also carries a response, yet callers must
    // receive it as DecodingFailure.
    if (decodingFailed)
        throw DecodingFailure(message);
    if (response)
        throw HttpFailure(kind, message, response->statusCode, response->body, request.carriesFile);
    // The system transport cannot tell a refused or unresolved connection
    // from its own faults; once nothing replays it, it is the network's.
    const bool neverConnected = kind == Kind::Unknown && raisedByTransport && !mayHaveReachedServer;
    // For example, an Unknown error raised by the transport with mayHaveReachedServer false
    // becomes ConnectionError, while the same error with true stays Unknown.
    throw HttpFailure(neverConnected ? Kind::ConnectionError : kind, message);
}

const char* HttpError::what() const noexcept
{
    // The text is stored in a member, so the returned pointer stays valid until the next what()
    // call or until the error is destroyed.
    m_what = redactedDescription().toUtf8();
    return m_what.constData();
}

} // namespace tavlo
