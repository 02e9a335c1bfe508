/*
 * Holds a location's query as decoded pairs in their order, duplicates kept. It reads the first
 * value of a name and writes a path plus query back out percent-encoded.
 */
#include "shell/router/RouteQuery.h"

#include <QUrlQuery>

namespace tavlo {

RouteQuery RouteQuery::of(const QUrl& url)
{
    RouteQuery query;
    query.m_items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    return query;
}

std::optional<QString> RouteQuery::value(const QString& name) const
{
    for (const auto& [key, value] : m_items) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QString locationOf(const QString& path, const RouteQuery& query)
{
    // Example: "/launchUrl" with url = "a b" gives "/launchUrl?url=a%20b"; duplicate names are
    // written in their order.
    if (query.items().isEmpty())
        return path;
    QStringList pairs;
    for (const auto& [name, value] : query.items()) {
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'='
            + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return path + u'?' + pairs.join(u'&');
}

} // namespace tavlo
