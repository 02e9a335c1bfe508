/*
 * Declares the full user profile: after decoding, its three identifying strings are always set,
 * while the other members are optional because the service may leave them out. QML reads plain
 * strings directly as members and optional ones through getters that return a QVariant.
 */
#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// A forward declaration is enough for toSlimUserProfile's return type and keeps this header from
// including SlimUserProfile.h, which in turn only forward-declares UserProfile.
struct SlimUserProfile;

// A user as the service describes them.
struct UserProfile {
    // Q_GADGET gives the struct a static meta-object without QObject, so it stays a copyable value
    // that Status can hold and QML can read.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString uniqueId MEMBER uniqueId CONSTANT)
    Q_PROPERTY(QString screenName MEMBER screenName CONSTANT)
    Q_PROPERTY(QVariant url READ urlValue CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionValue CONSTANT)
    Q_PROPERTY(QVariant isProtected READ isProtectedValue CONSTANT)
    Q_PROPERTY(QVariant following READ followingValue CONSTANT)
    Q_PROPERTY(QVariant notifications READ notificationsValue CONSTANT)
    Q_PROPERTY(QVariant friendsCount READ friendsCountValue CONSTANT)
    Q_PROPERTY(QVariant followersCount READ followersCountValue CONSTANT)
    Q_PROPERTY(QVariant favouritesCount READ favouritesCountValue CONSTANT)
    Q_PROPERTY(QVariant statusesCount READ statusesCountValue CONSTANT)
    Q_PROPERTY(QVariant photoCount READ photoCountValue CONSTANT)
    Q_PROPERTY(QVariant location READ locationValue CONSTANT)
    Q_PROPERTY(QVariant gender READ genderValue CONSTANT)
    Q_PROPERTY(QVariant createdAt READ createdAtValue CONSTANT)
    Q_PROPERTY(QVariant utcOffset READ utcOffsetValue CONSTANT)
    Q_PROPERTY(QVariant profileImageUrlLarge READ profileImageUrlLargeValue CONSTANT)
    Q_PROPERTY(QVariant profileBackgroundImageUrl READ profileBackgroundImageUrlValue CONSTANT)
    Q_PROPERTY(QVariant profileBackgroundTile READ profileBackgroundTileValue CONSTANT)
    Q_PROPERTY(QVariant profileBackgroundColor READ profileBackgroundColorValue CONSTANT)
    Q_PROPERTY(QVariant profileSidebarBorderColor READ profileSidebarBorderColorValue CONSTANT)
    Q_PROPERTY(QVariant profileSidebarFillColor READ profileSidebarFillColorValue CONSTANT)
    Q_PROPERTY(QVariant profileTextColor READ profileTextColorValue CONSTANT)
    Q_PROPERTY(QVariant profileLinkColor READ profileLinkColorValue CONSTANT)

public:
    // fromJson requires these three, and toSlimUserProfile carries them over.
    QString id;
    QString uniqueId;
    QString screenName;
    std::optional<QString> url;
    std::optional<QString> description;
    // std::optional<bool> keeps three states, so a missing "protected" is not read as false.
    std::optional<bool> isProtected;
    std::optional<bool> following;
    std::optional<bool> notifications;
    // Counts are 64-bit; an empty optional means the service sent no count.
    std::optional<qint64> friendsCount;
    std::optional<qint64> followersCount;
    std::optional<qint64> favouritesCount;
    std::optional<qint64> statusesCount;
    std::optional<qint64> photoCount;
    std::optional<QString> location;
    std::optional<QString> gender;
    std::optional<QString> createdAt;
    std::optional<qint64> utcOffset;
    std::optional<QString> profileImageUrlLarge;
    std::optional<QString> profileBackgroundImageUrl;
    // The background tile flag is the one bool among the appearance fields; the colours and image
    // URLs are text.
    std::optional<bool> profileBackgroundTile;
    std::optional<QString> profileBackgroundColor;
    std::optional<QString> profileSidebarBorderColor;
    std::optional<QString> profileSidebarFillColor;
    std::optional<QString> profileTextColor;
    std::optional<QString> profileLinkColor;

    static UserProfile fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    // Keeps only the three identifiers and the large image URL.
    SlimUserProfile toSlimUserProfile() const;

    // Each getter wraps the member of the same name for its QML property; none has a setter, in
    // keeping with CONSTANT.
    QVariant urlValue() const;
    QVariant descriptionValue() const;
    QVariant isProtectedValue() const;
    QVariant followingValue() const;
    QVariant notificationsValue() const;
    QVariant friendsCountValue() const;
    QVariant followersCountValue() const;
    QVariant favouritesCountValue() const;
    QVariant statusesCountValue() const;
    QVariant photoCountValue() const;
    QVariant locationValue() const;
    QVariant genderValue() const;
    QVariant createdAtValue() const;
    QVariant utcOffsetValue() const;
    QVariant profileImageUrlLargeValue() const;
    QVariant profileBackgroundImageUrlValue() const;
    QVariant profileBackgroundTileValue() const;
    QVariant profileBackgroundColorValue() const;
    QVariant profileSidebarBorderColorValue() const;
    QVariant profileSidebarFillColorValue() const;
    QVariant profileTextColorValue() const;
    QVariant profileLinkColorValue() const;

    // Compares every member, optional ones included, so two profiles that differ only in a missing
    // count are unequal.
    bool operator==(const UserProfile&) const = default;
};

} // namespace tavlo
