/*
 * Decodes and encodes the service's relationship answer, which wraps a Relationship under the key
 * "relationship".
 */
#include "data/models/Friendship.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

Friendship Friendship::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Friendship");
    // A missing, null or non-object relationship throws DecodingFailure naming Friendship.
    return Friendship {Relationship::fromJson(reader.requiredObject("relationship"))};
}

OrderedJsonObject Friendship::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("relationship"), relationship.toJson());
    return json;
}

} // namespace tavlo
