#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

struct UserProfile;

// The few fields of a user that a direct message carries.
struct SlimUserProfile {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString uniqueId MEMBER uniqueId CONSTANT)
    Q_PROPERTY(QString screenName MEMBER screenName CONSTANT)
    Q_PROPERTY(QVariant profileImageUrlLarge READ profileImageUrlLargeValue CONSTANT)

public:
    QString id;
    QString uniqueId;
    QString screenName;
    std::optional<QString> profileImageUrlLarge;

    static SlimUserProfile fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    // Every field the slim form lacks stays absent.
    UserProfile toUserProfile() const;

    QVariant profileImageUrlLargeValue() const;

    bool operator==(const SlimUserProfile&) const = default;
};

} // namespace tavlo
