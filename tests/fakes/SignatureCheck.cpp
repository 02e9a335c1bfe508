/*
 * Checks an OAuth HMAC-SHA1 signed request by computing the signature it should carry and
 * comparing it with the one it carries. problemWith runs the cheap checks first: the Authorization
 * scheme, the signature method, the consumer key and whether the token is known. Only then does it
 * call expectedSignature. That builds the base string from the method, the host and path, and the
 * sorted, encoded header and query parameters. It signs the string with the consumer secret joined
 * by '&' to the token's secret.
 */
#include "SignatureCheck.h"

#include <QMap>
#include <QMessageAuthenticationCode>
#include <QStringList>

namespace tavlo::fake {

SignatureCheck::SignatureCheck(
    QString consumerKey, QString consumerSecret, QHash<QString, QString> tokenSecrets)
    : m_consumerKey(std::move(consumerKey))
    , m_consumerSecret(std::move(consumerSecret))
    , m_tokenSecrets(std::move(tokenSecrets))
{
}

// Each UTF-8 byte outside A–Z, a–z, 0–9 and "-._~" becomes %XX in upper-case hex, so "a b+c"
// encodes to "a%20b%2Bc". A non-ASCII letter such as "é" becomes "%C3%A9".
QString SignatureCheck::encode(const QString& text)
{
    QString out;
    for (const char byte : text.toUtf8()) {
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved)
            out += QLatin1Char(byte);
        else
            out += QStringLiteral("%%1")
                       .arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'))
                       .toUpper();
    }
    return out;
}

QString SignatureCheck::expectedSignature(const FakeRequest& request) const
{
    // QMap keeps the pairs sorted by encoded name, which the base string needs. insert replaces an
    // existing key, so a name that appears twice keeps only the last value. A query parameter
    // overrides a header parameter of the same name.
    QMap<QString, QString> signedParameters;
    for (const auto& [name, value] : request.oauthParameters()) {
        if (name != QLatin1String("oauth_signature") && name != QLatin1String("realm"))
            signedParameters.insert(encode(name), encode(value));
    }
    for (const auto& [name, value] : request.queryParameters())
        signedParameters.insert(encode(name), encode(value));
    QStringList pairs;
    for (auto it = signedParameters.cbegin(); it != signedParameters.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value());

    // The scheme is always "http" and the host is lower-cased, so both sides must sign the same
    // form of the URL or the signatures differ.
    const QString url = QStringLiteral("http://") + QString::fromUtf8(request.header("host")).toLower()
        + QString::fromUtf8(request.path);
    const QString baseString = QString::fromUtf8(request.method).toUpper() + QLatin1Char('&') + encode(url)
        + QLatin1Char('&') + encode(pairs.join(QLatin1Char('&')));
    const QString token = request.oauthParameter(QStringLiteral("oauth_token"));
    // QHash::value gives an empty string for a token it lacks, so a request without a token is
    // signed with the consumer secret followed by a bare '&'.
    const QString key = encode(m_consumerSecret) + QLatin1Char('&') + encode(m_tokenSecrets.value(token));
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(baseString.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1)
            .toBase64());
}

QString SignatureCheck::problemWith(const FakeRequest& request) const
{
    // Checks run in order, and the first failing one gives the reason. The signature is computed
    // only once the token is known to have a secret.
    if (!request.header("authorization").startsWith("OAuth "))
        return QStringLiteral("No OAuth Authorization header");
    if (request.oauthParameter(QStringLiteral("oauth_signature_method")) != QLatin1String("HMAC-SHA1"))
        return QStringLiteral("Unsupported signature method");
    if (request.oauthParameter(QStringLiteral("oauth_consumer_key")) != m_consumerKey)
        return QStringLiteral("Unknown consumer key");
    const QString token = request.oauthParameter(QStringLiteral("oauth_token"));
    // An empty token is allowed, for steps that are signed with the consumer credentials alone. A
    // non-empty one must be in the table given to the constructor.
    if (!token.isEmpty() && !m_tokenSecrets.contains(token))
        return QStringLiteral("Unknown token");
    if (request.oauthParameter(QStringLiteral("oauth_signature")) != expectedSignature(request))
        return QStringLiteral("Invalid signature");
    // An empty string means the request passed every check.
    return {};
}

} // namespace tavlo::fake
