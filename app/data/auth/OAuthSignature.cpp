/*
 * Computes the OAuth 1.0a signature of a request. signatureBaseString joins the upper-cased
 * method, the encoded origin and path, and the encoded, sorted parameter string built from params
 * and the URL's own query. signingKey joins the encoded consumer and token secrets. oauthSignature
 * hands both to the chosen SignatureMethod. The helpers in the unnamed namespace are used only by
 * signatureBaseString.
 */
#include "data/auth/OAuthSignature.h"

#include "common/PercentEncoding.h"

#include <QMap>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace tavlo {
namespace {

QString originAndPath(const QUrl& url)
{
    QString text = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort)
        text += QLatin1Char(':') + QString::number(url.port());
    return text + url.path(QUrl::FullyEncoded);
}

QString parameterString(const QUrl& url, const OrderedParameters& params)
{
    // QMap orders its keys by code unit, which is the order the base string needs.
    QMap<QString, QString> encoded;
    for (const auto& [name, value] : params)
        encoded.insert(percentEncodeParameter(name), percentEncodeParameter(value));
    const QString query = url.query(QUrl::FullyEncoded);
    // Query pairs are decoded and then encoded again with the same function as params, so both
    // sides compare in one encoding. A pair without '=' counts as a name with an empty value.
    // Being inserted after params, a query value replaces a params value of the same encoded name.
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = percentDecodeQueryValue(equals < 0 ? pair : pair.left(equals));
        const QString value = equals < 0 ? QString() : percentDecodeQueryValue(pair.mid(equals + 1));
        encoded.insert(percentEncodeParameter(name), percentEncodeParameter(value));
    }
    QStringList entries;
    entries.reserve(encoded.size());
    // The map is walked in key order, so "b=2" and "a=1" come out as "a=1&b=2".
    for (auto it = encoded.cbegin(); it != encoded.cend(); ++it)
        entries.append(it.key() + QLatin1Char('=') + it.value());
    return entries.join(QLatin1Char('&'));
}

} // namespace

QString signatureBaseString(const QString& method, const QString& url, const OrderedParameters& params)
{
    if (params.isEmpty())
        throw std::invalid_argument("params is empty.");
    const QUrl parsed(url);
    return method.toUpper() + QLatin1Char('&') + percentEncodeComponent(originAndPath(parsed))
        + QLatin1Char('&') + percentEncodeComponent(parameterString(parsed, params));
}

QString signingKey(const ClientCredentials& client, const std::optional<Credentials>& credentials)
{
    // Without credentials the key still ends in '&': consumer secret "cs" gives "cs&".
    return percentEncodeComponent(client.consumerSecret) + QLatin1Char('&')
        + (credentials ? percentEncodeComponent(credentials->tokenSecret) : QString());
}

QString oauthSignature(const SignatureMethod& signatureMethod, const ClientCredentials& client,
    const std::optional<Credentials>& credentials, const QString& method, const QString& url,
    const OrderedParameters& params)
{
    const QString baseString = signatureBaseString(method, url, params);
    return signatureMethod.sign(signingKey(client, credentials), baseString);
}

} // namespace tavlo
