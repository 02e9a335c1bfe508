/*
 * Converts one exported draft between a QJsonObject and an OrderedJsonObject; its optional reply
 * and repost statuses go through the two local helpers, which defer to Tavlo2Status. fromJson
 * requires the draft id, account id and lastModified and reads the rest as optional. toJson writes
 * all nine keys back in the order fromJson reads them.
 */
#include "data/tavlo2/Tavlo2Draft.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

namespace {

// A missing key gives no status; a present object is parsed whole by Tavlo2Status::fromJson, so
// the nested status must carry that type's own required keys.
std::optional<Tavlo2Status> optionalStatus(const JsonFieldReader& reader, const char* key)
{
    const auto json = reader.optionalObject(key);
    return json ? std::optional(Tavlo2Status::fromJson(*json)) : std::nullopt;
}

// The inverse of optionalStatus: no status becomes a default OrderedJsonValue, otherwise the
// status's own ordered object.
OrderedJsonValue statusJson(const std::optional<Tavlo2Status>& status)
{
    return status ? OrderedJsonValue(status->toJson()) : OrderedJsonValue();
}

} // namespace

Tavlo2Draft Tavlo2Draft::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Tavlo2Draft");
    Tavlo2Draft draft;
    draft.draftId = reader.requiredString("draftID");
    draft.accountId = reader.requiredString("accountID");
    draft.text = reader.optionalString("text");
    // The timestamp stays the raw JSON number, with no unit conversion.
    draft.lastModified = reader.requiredNumber("lastModified");
    draft.replyStatus = optionalStatus(reader, "replyStatus");
    draft.repostStatus = optionalStatus(reader, "repostStatus");
    draft.replyToUserId = reader.optionalString("replyToUserID");
    draft.imagePath = reader.optionalString("imagePath");
    draft.location = reader.optionalString("location");
    return draft;
}

OrderedJsonObject Tavlo2Draft::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("draftID"), draftId);
    json.insert(QStringLiteral("accountID"), accountId);
    json.insert(QStringLiteral("text"), text);
    json.insert(QStringLiteral("lastModified"), lastModified);
    json.insert(QStringLiteral("replyStatus"), statusJson(replyStatus));
    json.insert(QStringLiteral("repostStatus"), statusJson(repostStatus));
    json.insert(QStringLiteral("replyToUserID"), replyToUserId);
    json.insert(QStringLiteral("imagePath"), imagePath);
    json.insert(QStringLiteral("location"), location);
    return json;
}

} // namespace tavlo
