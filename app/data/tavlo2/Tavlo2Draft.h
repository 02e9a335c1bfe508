#pragma once

#include "common/OrderedJsonObject.h"
#include "data/tavlo2/Tavlo2Status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// One draft file of the previous generation's archive.
struct Tavlo2Draft {
    QString draftId;
    // The previous generation's own account id, mapped to an account on import.
    QString accountId;
    std::optional<QString> text;
    double lastModified = 0;
    std::optional<Tavlo2Status> replyStatus;
    std::optional<Tavlo2Status> repostStatus;
    std::optional<QString> replyToUserId;
    // The draft's image inside the archive.
    std::optional<QString> imagePath;
    std::optional<QString> location;

    static Tavlo2Draft fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
};

} // namespace tavlo
