#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>

#include <optional>

namespace tavlo {

// The unread counters of one account.
struct Notification {
    Q_GADGET
    Q_PROPERTY(qint64 mentions MEMBER mentions CONSTANT)
    Q_PROPERTY(qint64 directMessages MEMBER directMessages CONSTANT)
    Q_PROPERTY(qint64 friendRequests MEMBER friendRequests CONSTANT)

public:
    qint64 mentions = 0;
    qint64 directMessages = 0;
    qint64 friendRequests = 0;

    static Notification fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    // A copy with the given counters replaced and the others kept.
    Notification copyWith(std::optional<qint64> newMentions, std::optional<qint64> newDirectMessages = {},
        std::optional<qint64> newFriendRequests = {}) const;

    bool operator==(const Notification&) const = default;
};

} // namespace tavlo
