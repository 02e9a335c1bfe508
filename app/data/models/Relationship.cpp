/*
 * Decodes and encodes a Relationship as two follow statuses, one per side, handing each side to
 * FollowStatus under the keys "source" and "target".
 */
#include "data/models/Relationship.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

Relationship Relationship::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Relationship");
    return Relationship {FollowStatus::fromJson(reader.requiredObject("source")),
        FollowStatus::fromJson(reader.requiredObject("target"))};
}

OrderedJsonObject Relationship::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("source"), source.toJson());
    json.insert(QStringLiteral("target"), target.toJson());
    return json;
}

} // namespace tavlo
