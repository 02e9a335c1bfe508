/*
 * Builds an OAuth 1.0a Authorization header value. parameters() gathers the protocol fields with a
 * fresh nonce and timestamp plus the caller's extra fields; toString() signs them over the method
 * and URL unless a signature was supplied, then writes each as a percent-encoded quoted pair.
 * signedUrl() gives the URL form that signatures are computed over.
 */
#include "data/auth/AuthorizationHeader.h"

#include "common/PercentEncoding.h"
#include "data/auth/OAuthSignature.h"

#include <QDateTime>
#include <QStringList>

#include <atomic>

namespace tavlo {
namespace {

// Requests signed in the same millisecond must still carry different
// nonces, or the service may reject the later ones as replays.
std::atomic<quint64> nonceSequence {0};

// The millisecond time followed by a process-wide counter, e.g. 1000 ms and counter 5 give
// "10005"; the atomic increment keeps concurrent callers from taking the same number.
QString uniqueNonce(qint64 milliseconds)
{
    return QString::number(milliseconds) + QString::number(nonceSequence.fetch_add(1));
}

} // namespace

// An empty clock falls back to the system's milliseconds since 1970.
AuthorizationHeader::AuthorizationHeader(const SignatureMethod& signatureMethod,
    ClientCredentials clientCredentials, std::optional<Credentials> credentials, QString method, QString url,
    OrderedParameters additionalParameters, MillisecondClock clock)
    : m_signatureMethod(signatureMethod)
    , m_clientCredentials(std::move(clientCredentials))
    , m_credentials(std::move(credentials))
    , m_method(std::move(method))
    , m_url(std::move(url))
    , m_additionalParameters(std::move(additionalParameters))
    , m_clock(clock ? std::move(clock) : MillisecondClock(&QDateTime::currentMSecsSinceEpoch))
{
}

OrderedParameters AuthorizationHeader::parameters() const
{
    OrderedParameters params;
    params.set(QStringLiteral("oauth_nonce"), uniqueNonce(m_clock()));
    params.set(QStringLiteral("oauth_signature_method"), m_signatureMethod.name());
    // The timestamp is the clock in whole seconds: 1234567 ms gives "1234".
    params.set(QStringLiteral("oauth_timestamp"), QString::number(m_clock() / 1000));
    params.set(QStringLiteral("oauth_consumer_key"), m_clientCredentials.consumerKey);
    params.set(QStringLiteral("oauth_version"), QStringLiteral("1.0"));
    if (m_credentials)
        params.set(QStringLiteral("oauth_token"), m_credentials->token);
    // Additional parameters follow the protocol ones and become both header fields and signature
    // input.
    for (const auto& [name, value] : m_additionalParameters)
        params.set(name, value);
    return params;
}

QString AuthorizationHeader::toString() const
{
    OrderedParameters params = parameters();
    // An oauth_signature passed among the additional parameters is used as given and none is
    // computed.
    if (!params.contains(QStringLiteral("oauth_signature"))) {
        params.set(QStringLiteral("oauth_signature"),
            oauthSignature(m_signatureMethod, m_clientCredentials, m_credentials, m_method, m_url, params));
    }
    QStringList entries;
    entries.reserve(params.size());
    for (const auto& [name, value] : params)
        entries.append(name + QStringLiteral("=\"") + percentEncodeComponent(value) + QLatin1Char('"'));
    return QStringLiteral("OAuth ") + entries.join(QStringLiteral(", "));
}

QString AuthorizationHeader::signedUrl(QUrl requestUrl)
{
    // Only the scheme changes; host, path and query stay, written fully percent-encoded.
    requestUrl.setScheme(QStringLiteral("http"));
    return requestUrl.toString(QUrl::FullyEncoded);
}

} // namespace tavlo
