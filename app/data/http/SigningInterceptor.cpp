/*
 * Puts on each passing request an HMAC-SHA1 Authorization header, built from its method, URL and
 * query parameters, and an Accept header for JSON.
 */
#include "data/http/SigningInterceptor.h"

namespace tavlo {

SigningInterceptor::SigningInterceptor(
    ClientCredentials clientCredentials, Credentials credentials, MillisecondClock clock)
    : m_clientCredentials(std::move(clientCredentials))
    , m_credentials(std::move(credentials))
    , m_clock(std::move(clock))
{
}

QCoro::Task<RequestOptions> SigningInterceptor::onRequest(RequestOptions options)
{
    const AuthorizationHeader header(SignatureMethods::hmacSha1(), m_clientCredentials, m_credentials,
        QString::fromLatin1(options.method), AuthorizationHeader::signedUrl(options.uri()),
        options.queryParameters, m_clock);
    // setHeader replaces any Authorization left from an earlier hop or attempt, so a replayed
    // request carries only the fresh one.
    options.setHeader("Authorization", header.toString().toUtf8());
    options.setHeader("Accept", "application/json");
    co_return options;
}

} // namespace tavlo
