#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// A favourite user (the profile page's star marks one), kept in
// "fav_user_box" under userId. The widget offers them as sources.
struct FavUser {
    QString userId;
    // The screen name.
    QString name;
    std::optional<QString> avatarUrl;
    // Milliseconds since 1970.
    qint64 createdAt = 0;

    QString key() const { return userId; }

    // The fields in their stored order.
    OrderedJsonObject toJson() const;
    // Throws DecodingFailure.
    static FavUser fromJson(const QJsonObject& json);

    friend bool operator==(const FavUser&, const FavUser&) = default;
};

} // namespace tavlo
