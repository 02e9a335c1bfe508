#include "data/boxes/FavUser.h"

#include "data/boxes/RecordFields.h"

namespace tavlo {

QJsonObject FavUser::toJson() const
{
    return {
        {QStringLiteral("userId"), userId},
        {QStringLiteral("name"), name},
        {QStringLiteral("avatarUrl"), avatarUrl ? QJsonValue(*avatarUrl) : QJsonValue()},
        {QStringLiteral("created_at"), createdAt},
    };
}

FavUser FavUser::fromJson(const QJsonObject& json)
{
    const RecordFields fields(json, "FavUser");
    return {
        .userId = fields.string("userId"),
        .name = fields.string("name"),
        .avatarUrl = fields.optionalString("avatarUrl"),
        .createdAt = fields.integer("created_at"),
    };
}

} // namespace tavlo
