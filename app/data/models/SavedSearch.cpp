/*
 * Converts a saved search between the service's JSON and the struct, and hashes it so it can key
 * Qt hash containers.
 */
#include "data/models/SavedSearch.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

SavedSearch SavedSearch::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "SavedSearch");
    SavedSearch search;
    // All four keys are required; "created_at" stays the service's text and is not parsed into a
    // date.
    search.id = reader.requiredInt("id");
    search.name = reader.requiredString("name");
    search.query = reader.requiredString("query");
    search.createdAt = reader.requiredString("created_at");
    return search;
}

OrderedJsonObject SavedSearch::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("name"), name);
    json.insert(QStringLiteral("query"), query);
    json.insert(QStringLiteral("created_at"), createdAt);
    return json;
}

// Hashes exactly the fields the defaulted operator== compares, so equal searches always hash
// alike.
size_t qHash(const SavedSearch& search, size_t seed) noexcept
{
    return ::qHash(search.id, seed) ^ ::qHash(search.name, seed) ^ ::qHash(search.query, seed)
        ^ ::qHash(search.createdAt, seed);
}

} // namespace tavlo
