#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace tavlo {

// The query of a location as decoded name-value pairs, in their order.
class RouteQuery {
public:
    RouteQuery() = default;
    static RouteQuery of(const QUrl& url);

    // The first value of the name; none when absent.
    std::optional<QString> value(const QString& name) const;
    // The first value, empty when absent.
    QString text(const QString& name) const { return value(name).value_or(QString()); }
    bool contains(const QString& name) const { return value(name).has_value(); }

    const QList<QPair<QString, QString>>& items() const { return m_items; }
    void append(const QString& name, const QString& value) { m_items.append({name, value}); }

    bool operator==(const RouteQuery&) const = default;

private:
    QList<QPair<QString, QString>> m_items;
};

// path + "?" + the query encoded, or the path alone for an empty query.
QString locationOf(const QString& path, const RouteQuery& query = {});

} // namespace tavlo
