#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/FollowStatus.h"

#include <QJsonObject>

namespace tavlo {

// How two users stand to each other, seen from each side.
struct Relationship {
    FollowStatus source;
    FollowStatus target;

    static Relationship fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    bool operator==(const Relationship&) const = default;
};

} // namespace tavlo
