/*
 * Converts a Draft to and from the JSON object stored for it: toJson() writes the six fields in a
 * fixed order, and fromJson() reads them back through JsonFieldReader under the record name
 * "Draft".
 */
#include "data/boxes/Draft.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

OrderedJsonObject Draft::toJson() const
{
    OrderedJsonObject json;
    // The order of these inserts is the order in which the fields are written.
    json.insert(QStringLiteral("uuid"), uuid)
        .insert(QStringLiteral("account_id"), accountId)
        .insert(QStringLiteral("created_at"), createdAt)
        .insert(QStringLiteral("last_modified"), lastModified)
        .insert(QStringLiteral("status_json"), statusJson)
        .insert(QStringLiteral("full_repost_text"), fullRepostText);
    return json;
}

Draft Draft::fromJson(const QJsonObject& json)
{
    const JsonFieldReader fields(json, "Draft");
    // value_or(false) lets an object written without "full_repost_text" still decode.
    return {
        .uuid = fields.requiredString("uuid"),
        .accountId = fields.requiredString("account_id"),
        .createdAt = fields.requiredInt("created_at"),
        .lastModified = fields.requiredInt("last_modified"),
        .statusJson = fields.requiredString("status_json"),
        .fullRepostText = fields.optionalBool("full_repost_text").value_or(false),
    };
}

} // namespace tavlo
