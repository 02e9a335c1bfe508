#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// One side of a relationship. The service sends the flags as the texts "true"
// and "false", and they are kept as such.
struct FollowStatus {
    QString id;
    QString screenName;
    QString following;
    QString followedBy;
    std::optional<QString> notificationsEnabled;
    std::optional<QString> blocking;

    static FollowStatus fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    bool operator==(const FollowStatus&) const = default;
};

} // namespace tavlo
