/*
 * Converts a FavUser to and from its stored JSON object, writing userId, name, avatarUrl and
 * created_at in that order and reading them back through JsonFieldReader under the record name
 * "FavUser".
 */
#include "data/boxes/FavUser.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

OrderedJsonObject FavUser::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("userId"), userId)
        .insert(QStringLiteral("name"), name)
        .insert(QStringLiteral("avatarUrl"), avatarUrl)
        .insert(QStringLiteral("created_at"), createdAt);
    return json;
}

FavUser FavUser::fromJson(const QJsonObject& json)
{
    const JsonFieldReader fields(json, "FavUser");
    // avatarUrl is the only field here that may be absent.
    return {
        .userId = fields.requiredString("userId"),
        .name = fields.requiredString("name"),
        .avatarUrl = fields.optionalString("avatarUrl"),
        .createdAt = fields.requiredInt("created_at"),
    };
}

} // namespace tavlo
