/*
 * Converts one side of a relationship between the service's JSON and FollowStatus, in both
 * directions, using the same keys.
 */
#include "data/models/FollowStatus.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

FollowStatus FollowStatus::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "FollowStatus");
    FollowStatus status;
    // id, screen_name and the two relation flags must be present strings, so a flag sent as a JSON
    // boolean fails decoding. The last two fields may be missing or null.
    status.id = reader.requiredString("id");
    status.screenName = reader.requiredString("screen_name");
    status.following = reader.requiredString("following");
    status.followedBy = reader.requiredString("followed_by");
    status.notificationsEnabled = reader.optionalString("notifications_enabled");
    status.blocking = reader.optionalString("blocking");
    return status;
}

OrderedJsonObject FollowStatus::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("screen_name"), screenName);
    json.insert(QStringLiteral("following"), following);
    json.insert(QStringLiteral("followed_by"), followedBy);
    json.insert(QStringLiteral("notifications_enabled"), notificationsEnabled);
    json.insert(QStringLiteral("blocking"), blocking);
    return json;
}

} // namespace tavlo
