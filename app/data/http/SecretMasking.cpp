/*
 * Masks credentials for log lines. A query parameter is masked when its percent-decoded name is on
 * a fixed, case-insensitive list. An Authorization value is reduced to its parameter names. Free
 * text goes through LogRedactor.
 */
#include "data/http/SecretMasking.h"

#include "core/log/LogRedactor.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace tavlo {
namespace {

bool isSecretName(const QString& name)
{
    static const QStringList secretNames {QStringLiteral("oauth_token"), QStringLiteral("oauth_token_secret"),
        QStringLiteral("oauth_signature"), QStringLiteral("x_auth_password"),
        QStringLiteral("oauth_verifier"), QStringLiteral("tokenSecret"), QStringLiteral("token_secret"),
        QStringLiteral("password")};
    return secretNames.contains(name, Qt::CaseInsensitive);
}

} // namespace

QString maskedUrl(const QUrl& url)
{
    if (!url.hasQuery())
        return url.toString(QUrl::FullyEncoded);
    QStringList pairs;
    // Each pair is split at its first '='; a pair without one is checked by its whole text. Pairs
    // that are not masked stay verbatim and encoded.
    for (const QString& pair : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        pairs.append(isSecretName(QUrl::fromPercentEncoding(name.toUtf8()))
                ? name + QLatin1Char('=') + LogRedactor::mask
                : pair);
    }
    QUrl masked = url;
    masked.setQuery(QString());
    return masked.toString(QUrl::FullyEncoded) + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

QString maskedHeaderValue(const QByteArray& name, const QByteArray& value)
{
    if (name.compare("authorization", Qt::CaseInsensitive) != 0)
        return QString::fromUtf8(value);
    // Captures the name of each name="value" pair that follows "OAuth " or ", ", so the parameter
    // names survive while every value is dropped.
    static const QRegularExpression entry(QStringLiteral("(?:^OAuth |, )([^=]+)=\"[^\"]*\""));
    QStringList names;
    for (auto it = entry.globalMatch(QString::fromUtf8(value)); it.hasNext();)
        names.append(it.next().captured(1));
    // A value in any other form, such as a bearer token, yields no names and is masked whole.
    return names.isEmpty() ? LogRedactor::mask
                           : QStringLiteral("OAuth [") + names.join(QStringLiteral(", "))
            + QStringLiteral("] ") + LogRedactor::mask;
}

QString maskedText(const QString& text)
{
    return LogRedactor::redactKeyedValues(text);
}

} // namespace tavlo
