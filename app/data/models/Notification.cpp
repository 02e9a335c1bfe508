/*
 * Converts an account's three unread counters between JSON and Notification, and builds copies
 * with some counters changed.
 */
#include "data/models/Notification.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

Notification Notification::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Notification");
    Notification notification;
    // All three counters are required numbers, truncated to integers; if any one is missing, the
    // whole decode fails.
    notification.mentions = reader.requiredInt("mentions");
    notification.directMessages = reader.requiredInt("direct_messages");
    notification.friendRequests = reader.requiredInt("friend_requests");
    return notification;
}

OrderedJsonObject Notification::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("mentions"), mentions);
    json.insert(QStringLiteral("direct_messages"), directMessages);
    json.insert(QStringLiteral("friend_requests"), friendRequests);
    return json;
}

Notification Notification::copyWith(std::optional<qint64> newMentions,
    std::optional<qint64> newDirectMessages, std::optional<qint64> newFriendRequests) const
{
    // Each unset argument keeps the current counter, so copyWith(0) on {5, 2, 1} gives {0, 2, 1}.
    return Notification {newMentions.value_or(mentions), newDirectMessages.value_or(directMessages),
        newFriendRequests.value_or(friendRequests)};
}

} // namespace tavlo
