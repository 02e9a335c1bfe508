#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tavlo {

// One account of the previous generation's decrypted account file.
struct Tavlo2Account {
    // The previous generation's own account id.
    QString accountId;
    QString uniqueId;
    QString userId;
    QString displayName;
    std::optional<QString> avatarUrlString;
    // The stored token; the import reads its "oauthToken" and "oauthSecret".
    std::optional<QJsonObject> oauthDict;

    static Tavlo2Account fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
};

} // namespace tavlo
