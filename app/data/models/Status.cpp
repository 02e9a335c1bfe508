/*
 * Decodes a status, with its author, photo and any nested reply or repost, from the service's JSON
 * and writes it back out. Nested statuses are decoded by calling fromJson again on the inner
 * object with the same photo origin, so their photos follow the outer status's rule. They are held
 * as shared pointers to const, so copies of a Status share them without being able to change them.
 * Each optional member reaches QML as a QVariant through optionalVariant.
 */
#include "data/models/Status.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"

namespace tavlo {

Status Status::fromJson(const QJsonObject& json, StatusPhoto::Origin photoOrigin)
{
    const JsonFieldReader reader(json, "Status");
    Status status;
    // Among the ids only "rawid" must be present; "id" may be missing.
    status.rawId = reader.requiredInt("rawid");
    // A missing id leaves a null QString, which toJson writes back as an empty JSON value rather
    // than as text.
    status.id = reader.anyScalarAsText("id").value_or(QString());
    status.text = reader.optionalString("text");
    status.createdAt = reader.optionalString("created_at");
    status.source = reader.optionalString("source");
    status.favorited = reader.optionalBool("favorited");
    status.isSelf = reader.optionalBool("is_self");
    status.location = reader.optionalString("location");
    status.inReplyToStatusId = reader.optionalString("in_reply_to_status_id");
    // Decoding goes as deep as the JSON nests: a reply whose "in_reply_to_status" holds another
    // reply is decoded two levels down.
    if (const auto nested = reader.optionalModel("in_reply_to_status"))
        status.inReplyToStatus = std::make_shared<const Status>(fromJson(*nested, photoOrigin));
    status.inReplyToUserId = reader.optionalString("in_reply_to_user_id");
    status.inReplyToScreenName = reader.optionalString("in_reply_to_screen_name");
    status.repostStatusId = reader.optionalString("repost_status_id");
    if (const auto nested = reader.optionalModel("repost_status"))
        status.repostStatus = std::make_shared<const Status>(fromJson(*nested, photoOrigin));
    status.repostUserId = reader.optionalString("repost_user_id");
    status.repostScreenName = reader.optionalString("repost_screen_name");
    // The author is required and decoded as a full profile, not in the slim form.
    status.user = UserProfile::fromJson(reader.requiredObject("user"));
    // The origin is passed on so that only stored drafts can bring in a local file path.
    if (const auto photo = reader.optionalModel("photo"))
        status.photo = StatusPhoto::fromJson(*photo, photoOrigin);
    return status;
}

OrderedJsonObject Status::toJson() const
{
    OrderedJsonObject json;
    // The test is isNull, not isEmpty, so an id sent as empty text is written back as an empty
    // string.
    json.insert(QStringLiteral("id"), id.isNull() ? OrderedJsonValue() : OrderedJsonValue(id));
    json.insert(QStringLiteral("rawid"), rawId);
    json.insert(QStringLiteral("text"), text);
    json.insert(QStringLiteral("created_at"), createdAt);
    json.insert(QStringLiteral("source"), source);
    json.insert(QStringLiteral("favorited"), favorited);
    json.insert(QStringLiteral("is_self"), isSelf);
    json.insert(QStringLiteral("location"), location);
    json.insert(QStringLiteral("in_reply_to_status_id"), inReplyToStatusId);
    // A missing nested status or photo still writes its key, with a default OrderedJsonValue in
    // place of an object.
    json.insert(QStringLiteral("in_reply_to_status"),
        inReplyToStatus ? OrderedJsonValue(inReplyToStatus->toJson()) : OrderedJsonValue());
    json.insert(QStringLiteral("in_reply_to_user_id"), inReplyToUserId);
    json.insert(QStringLiteral("in_reply_to_screen_name"), inReplyToScreenName);
    json.insert(QStringLiteral("repost_status_id"), repostStatusId);
    json.insert(QStringLiteral("repost_status"),
        repostStatus ? OrderedJsonValue(repostStatus->toJson()) : OrderedJsonValue());
    json.insert(QStringLiteral("repost_user_id"), repostUserId);
    json.insert(QStringLiteral("repost_screen_name"), repostScreenName);
    json.insert(QStringLiteral("user"), user.toJson());
    json.insert(QStringLiteral("photo"), photo ? OrderedJsonValue(photo->toJson()) : OrderedJsonValue());
    return json;
}

// Each getter below hands one optional member to optionalVariant, so QML gets the same conversion
// for strings, bools, nested statuses and the photo.
QVariant Status::createdAtValue() const
{
    return optionalVariant(createdAt);
}
QVariant Status::favoritedValue() const
{
    return optionalVariant(favorited);
}
QVariant Status::isSelfValue() const
{
    return optionalVariant(isSelf);
}
QVariant Status::locationValue() const
{
    return optionalVariant(location);
}
QVariant Status::inReplyToStatusIdValue() const
{
    return optionalVariant(inReplyToStatusId);
}
QVariant Status::inReplyToStatusValue() const
{
    return optionalVariant(inReplyToStatus);
}
QVariant Status::inReplyToUserIdValue() const
{
    return optionalVariant(inReplyToUserId);
}
QVariant Status::inReplyToScreenNameValue() const
{
    return optionalVariant(inReplyToScreenName);
}
QVariant Status::repostStatusIdValue() const
{
    return optionalVariant(repostStatusId);
}
QVariant Status::repostStatusValue() const
{
    return optionalVariant(repostStatus);
}
QVariant Status::repostUserIdValue() const
{
    return optionalVariant(repostUserId);
}
QVariant Status::repostScreenNameValue() const
{
    return optionalVariant(repostScreenName);
}
QVariant Status::photoValue() const
{
    return optionalVariant(photo);
}

} // namespace tavlo
