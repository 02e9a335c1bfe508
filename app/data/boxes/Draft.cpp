#include "data/boxes/Draft.h"

#include "data/boxes/RecordFields.h"

namespace tavlo {

QJsonObject Draft::toJson() const
{
    return {
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("account_id"), accountId},
        {QStringLiteral("created_at"), createdAt},
        {QStringLiteral("last_modified"), lastModified},
        {QStringLiteral("status_json"), statusJson},
        {QStringLiteral("full_repost_text"), fullRepostText},
    };
}

Draft Draft::fromJson(const QJsonObject& json)
{
    const RecordFields fields(json, "Draft");
    return {
        .uuid = fields.string("uuid"),
        .accountId = fields.string("account_id"),
        .createdAt = fields.integer("created_at"),
        .lastModified = fields.integer("last_modified"),
        .statusJson = fields.string("status_json"),
        .fullRepostText = fields.boolean("full_repost_text", false),
    };
}

} // namespace tavlo
