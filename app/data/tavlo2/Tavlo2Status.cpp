/*
 * Reads and writes one status nested in an exported draft, and turns it into the app's current
 * Status model. fromJson requires the id, text, creation time, source and the poster's id, name
 * and avatar, and takes every reply, repost, location and image field as optional. toJson writes
 * all sixteen keys back in the same order. toStatus maps each kept field onto Status and its user.
 */
#include "data/tavlo2/Tavlo2Status.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

Tavlo2Status Tavlo2Status::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Tavlo2Status");
    Tavlo2Status status;
    status.statusId = reader.requiredString("statusID");
    status.rawId = reader.optionalNumber("rawID").value_or(0);
    status.text = reader.requiredString("text");
    status.createdAt = reader.requiredString("createdAt");
    status.source = reader.requiredString("source");
    status.userId = reader.requiredString("userID");
    status.userDisplayName = reader.requiredString("userDisplayName");
    status.userAvatarUrlString = reader.requiredString("userAvatarURLString");
    status.location = reader.optionalString("location");
    status.imageUrlString = reader.optionalString("imageURLString");
    status.repostStatusId = reader.optionalString("repostStatusID");
    status.repostUserId = reader.optionalString("repostUserID");
    status.repostUserDisplayName = reader.optionalString("repostUserDisplayName");
    status.replyStatusId = reader.optionalString("replyStatusID");
    status.replyUserId = reader.optionalString("replyUserID");
    status.replyUserDisplayName = reader.optionalString("replyUserDisplayName");
    return status;
}

OrderedJsonObject Tavlo2Status::toJson() const
{
    OrderedJsonObject json;
    // Keys keep the export's spellings, such as "statusID" and "userAvatarURLString", so the
    // written object reads back through fromJson.
    json.insert(QStringLiteral("statusID"), statusId);
    json.insert(QStringLiteral("rawID"), rawId);
    json.insert(QStringLiteral("text"), text);
    json.insert(QStringLiteral("createdAt"), createdAt);
    json.insert(QStringLiteral("source"), source);
    json.insert(QStringLiteral("userID"), userId);
    json.insert(QStringLiteral("userDisplayName"), userDisplayName);
    json.insert(QStringLiteral("userAvatarURLString"), userAvatarUrlString);
    json.insert(QStringLiteral("location"), location);
    json.insert(QStringLiteral("imageURLString"), imageUrlString);
    json.insert(QStringLiteral("repostStatusID"), repostStatusId);
    json.insert(QStringLiteral("repostUserID"), repostUserId);
    json.insert(QStringLiteral("repostUserDisplayName"), repostUserDisplayName);
    json.insert(QStringLiteral("replyStatusID"), replyStatusId);
    json.insert(QStringLiteral("replyUserID"), replyUserId);
    json.insert(QStringLiteral("replyUserDisplayName"), replyUserDisplayName);
    return json;
}

Status Tavlo2Status::toStatus() const
{
    Status status;
    status.id = statusId;
    // rawId is wrapped as a QJsonValue and converted by truncatedInteger, labelled with its export
    // key "rawID"; an export without rawID arrives here as 0.
    status.rawId = truncatedInteger(QJsonValue(rawId), "rawID");
    status.text = text;
    status.createdAt = createdAt;
    status.source = source;
    status.location = location;
    status.inReplyToStatusId = replyStatusId;
    status.inReplyToUserId = replyUserId;
    // The export kept display names only, so the reply and repost screen names, and the user's
    // below, are filled with display names.
    status.inReplyToScreenName = replyUserDisplayName;
    status.repostStatusId = repostStatusId;
    status.repostUserId = repostUserId;
    status.repostScreenName = repostUserDisplayName;
    // The export kept one user id, so it serves as both the user's id and unique id.
    status.user.id = userId;
    status.user.uniqueId = userId;
    status.user.screenName = userDisplayName;
    status.user.profileImageUrlLarge = userAvatarUrlString;
    // An empty image string counts as no image: photo is set only for a non-empty URL, and only
    // its large URL is known.
    if (imageUrlString && !imageUrlString->isEmpty()) {
        StatusPhoto photo;
        photo.largeUrl = imageUrlString;
        status.photo = photo;
    }
    return status;
}

} // namespace tavlo
