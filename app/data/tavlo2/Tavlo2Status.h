#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/Status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// A status as the previous generation of the app exported it inside a draft.
struct Tavlo2Status {
    QString statusId;
    // Missing in the export reads as 0.
    double rawId = 0;
    QString text;
    QString createdAt;
    QString source;
    QString userId;
    QString userDisplayName;
    QString userAvatarUrlString;
    std::optional<QString> location;
    std::optional<QString> imageUrlString;
    std::optional<QString> repostStatusId;
    std::optional<QString> repostUserId;
    std::optional<QString> repostUserDisplayName;
    std::optional<QString> replyStatusId;
    std::optional<QString> replyUserId;
    std::optional<QString> replyUserDisplayName;

    static Tavlo2Status fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    // The current model of the same status; what the export did not keep
    // (favourite and self flags, nested statuses, most of the user) stays absent.
    Status toStatus() const;
};

} // namespace tavlo
