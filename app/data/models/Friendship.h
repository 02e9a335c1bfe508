#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/Relationship.h"

#include <QJsonObject>

namespace tavlo {

// The service's answer to "how do these two users stand".
struct Friendship {
    Relationship relationship;

    static Friendship fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    bool operator==(const Friendship&) const = default;
};

} // namespace tavlo
