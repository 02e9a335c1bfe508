/*
 * Holds token pairs keyed by account id and converts them to and from the compact JSON object
 * shared with the widget. The map keeps ids sorted, so tokens() is a keyed lookup and toJson
 * writes the ids in key order.
 */
#include "common/WidgetCredentials.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo {

std::optional<WidgetCredentials::Tokens> WidgetCredentials::tokens(const QString& accountId) const
{
    const auto it = m_tokens.constFind(accountId);
    if (it == m_tokens.cend())
        return std::nullopt;
    return *it;
}

QByteArray WidgetCredentials::toJson() const
{
    QJsonObject object;
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it)
        object.insert(it.key(), QJsonObject {{"token", it->token}, {"secret", it->secret}});
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<WidgetCredentials> WidgetCredentials::fromJson(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    WidgetCredentials credentials;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A non-object entry becomes an empty object here, so it fails the string checks below
        // rather than being skipped. Members other than token and secret are ignored.
        const QJsonObject entry = it.value().toObject();
        const QJsonValue token = entry.value("token");
        const QJsonValue secret = entry.value("secret");
        // One bad entry refuses the whole text, so no partial set of credentials is ever returned.
        if (!token.isString() || !secret.isString())
            return std::nullopt;
        credentials.insert(it.key(), {token.toString(), secret.toString()});
    }
    return credentials;
}

} // namespace tavlo
