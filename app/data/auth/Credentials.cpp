/*
 * Converts a token pair between JSON storage, an OAuth response's parameter map and a query-style
 * string.
 */
#include "data/auth/Credentials.h"

#include <stdexcept>

namespace tavlo {

Credentials Credentials::fromJson(const QJsonObject& json)
{
    // Missing JSON keys give empty strings rather than an error.
    return {
        json.value(QLatin1String("token")).toString(), json.value(QLatin1String("tokenSecret")).toString()};
}

QJsonObject Credentials::toJson() const
{
    return {{QStringLiteral("token"), token}, {QStringLiteral("tokenSecret"), tokenSecret}};
}

Credentials Credentials::fromMap(const QMap<QString, QString>& params)
{
    // Both keys must be present, else std::invalid_argument names the first missing one; an empty
    // value is accepted.
    for (const char* key : {"oauth_token", "oauth_token_secret"}) {
        if (!params.contains(QLatin1String(key)))
            throw std::invalid_argument(std::string("params doesn't have a key '") + key + "'");
    }
    return {params.value(QStringLiteral("oauth_token")), params.value(QStringLiteral("oauth_token_secret"))};
}

QString Credentials::toString() const
{
    return QStringLiteral("oauth_token=") + token + QStringLiteral("&oauth_token_secret=") + tokenSecret;
}

} // namespace tavlo
