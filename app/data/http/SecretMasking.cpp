#include "data/http/SecretMasking.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace tavlo {
namespace {

const QString kMask = QStringLiteral("[redacted]");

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
    for (const QString& pair : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        pairs.append(
            isSecretName(QUrl::fromPercentEncoding(name.toUtf8())) ? name + QLatin1Char('=') + kMask : pair);
    }
    QUrl masked = url;
    masked.setQuery(QString());
    return masked.toString(QUrl::FullyEncoded) + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

QString maskedHeaderValue(const QByteArray& name, const QByteArray& value)
{
    if (name.compare("authorization", Qt::CaseInsensitive) != 0)
        return QString::fromUtf8(value);
    static const QRegularExpression entry(QStringLiteral("(?:^OAuth |, )([^=]+)=\"[^\"]*\""));
    QStringList names;
    for (auto it = entry.globalMatch(QString::fromUtf8(value)); it.hasNext();)
        names.append(it.next().captured(1));
    return names.isEmpty()
        ? kMask
        : QStringLiteral("OAuth [") + names.join(QStringLiteral(", ")) + QStringLiteral("] ") + kMask;
}

QString maskedText(const QString& text)
{
    static const QRegularExpression formPair(QStringLiteral(
        "(oauth_token_secret|oauth_token|oauth_signature|x_auth_password|oauth_verifier)=[^&\\s\"]*"));
    static const QRegularExpression jsonPair(
        QStringLiteral("(\"(?:oauth_token_secret|oauth_token|tokenSecret|token|x_auth_password|password)"
                       "\"\\s*:\\s*)\"[^\"]*\""));
    QString masked = text;
    masked.replace(formPair, QStringLiteral("\\1=") + kMask);
    masked.replace(jsonPair, QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    return masked;
}

} // namespace tavlo
