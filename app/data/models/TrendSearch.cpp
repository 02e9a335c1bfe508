/*
 * Converts a trending search between JSON, where name, query and url are all required, and the
 * struct, and hashes it for Qt hash containers.
 */
#include "data/models/TrendSearch.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

TrendSearch TrendSearch::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "TrendSearch");
    TrendSearch search;
    search.name = reader.requiredString("name");
    search.query = reader.requiredString("query");
    search.url = reader.requiredString("url");
    return search;
}

OrderedJsonObject TrendSearch::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("name"), name);
    json.insert(QStringLiteral("query"), query);
    json.insert(QStringLiteral("url"), url);
    return json;
}

// Hashes the same three fields that operator== compares, so equal searches always hash alike.
size_t qHash(const TrendSearch& search, size_t seed) noexcept
{
    return ::qHash(search.name, seed) ^ ::qHash(search.query, seed) ^ ::qHash(search.url, seed);
}

} // namespace tavlo
