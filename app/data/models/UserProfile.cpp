/*
 * Converts a full user profile between the service's JSON and the struct, narrows it to the slim
 * form, and gives QML every optional field as a QVariant. fromJson and toJson use the same key for
 * each member, so a key renamed in one must be renamed in the other. Only "id", "unique_id" and
 * "screen_name" are required; any other key may be missing and leaves its member empty.
 */
#include "data/models/UserProfile.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"
#include "data/models/SlimUserProfile.h"

namespace tavlo {

UserProfile UserProfile::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "UserProfile");
    UserProfile profile;
    // These three required identifiers are the same ones SlimUserProfile requires, so any profile
    // decoded here can be narrowed without losing a required field.
    profile.id = reader.requiredString("id");
    profile.uniqueId = reader.requiredString("unique_id");
    profile.screenName = reader.requiredString("screen_name");
    profile.url = reader.optionalString("url");
    profile.description = reader.optionalString("description");
    // The key "protected" maps to isProtected because protected is a C++ keyword and cannot name a
    // member.
    profile.isProtected = reader.optionalBool("protected");
    profile.following = reader.optionalBool("following");
    profile.notifications = reader.optionalBool("notifications");
    // Counts are read as integers into qint64 optionals; a missing count stays empty rather than
    // becoming zero, so QML can tell an unknown count from a count of zero.
    profile.friendsCount = reader.optionalInt("friends_count");
    profile.followersCount = reader.optionalInt("followers_count");
    profile.favouritesCount = reader.optionalInt("favourites_count");
    profile.statusesCount = reader.optionalInt("statuses_count");
    profile.photoCount = reader.optionalInt("photo_count");
    profile.location = reader.optionalString("location");
    profile.gender = reader.optionalString("gender");
    // As with a status's created_at, the profile's creation date stays the service's text.
    profile.createdAt = reader.optionalString("created_at");
    // "utc_offset" is an optional integer like the counts and is stored as sent.
    profile.utcOffset = reader.optionalInt("utc_offset");
    profile.profileImageUrlLarge = reader.optionalString("profile_image_url_large");
    profile.profileBackgroundImageUrl = reader.optionalString("profile_background_image_url");
    profile.profileBackgroundTile = reader.optionalBool("profile_background_tile");
    // Colours are kept as the strings the service sends; nothing here parses them.
    profile.profileBackgroundColor = reader.optionalString("profile_background_color");
    profile.profileSidebarBorderColor = reader.optionalString("profile_sidebar_border_color");
    profile.profileSidebarFillColor = reader.optionalString("profile_sidebar_fill_color");
    profile.profileTextColor = reader.optionalString("profile_text_color");
    profile.profileLinkColor = reader.optionalString("profile_link_color");
    return profile;
}

OrderedJsonObject UserProfile::toJson() const
{
    OrderedJsonObject json;
    // Keys are written in the same order fromJson reads them, and each optional member is passed
    // as it is.
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("unique_id"), uniqueId);
    json.insert(QStringLiteral("screen_name"), screenName);
    json.insert(QStringLiteral("url"), url);
    json.insert(QStringLiteral("description"), description);
    json.insert(QStringLiteral("protected"), isProtected);
    json.insert(QStringLiteral("following"), following);
    json.insert(QStringLiteral("notifications"), notifications);
    json.insert(QStringLiteral("friends_count"), friendsCount);
    json.insert(QStringLiteral("followers_count"), followersCount);
    json.insert(QStringLiteral("favourites_count"), favouritesCount);
    json.insert(QStringLiteral("statuses_count"), statusesCount);
    json.insert(QStringLiteral("photo_count"), photoCount);
    json.insert(QStringLiteral("location"), location);
    json.insert(QStringLiteral("gender"), gender);
    json.insert(QStringLiteral("created_at"), createdAt);
    json.insert(QStringLiteral("utc_offset"), utcOffset);
    json.insert(QStringLiteral("profile_image_url_large"), profileImageUrlLarge);
    json.insert(QStringLiteral("profile_background_image_url"), profileBackgroundImageUrl);
    json.insert(QStringLiteral("profile_background_tile"), profileBackgroundTile);
    json.insert(QStringLiteral("profile_background_color"), profileBackgroundColor);
    json.insert(QStringLiteral("profile_sidebar_border_color"), profileSidebarBorderColor);
    json.insert(QStringLiteral("profile_sidebar_fill_color"), profileSidebarFillColor);
    json.insert(QStringLiteral("profile_text_color"), profileTextColor);
    json.insert(QStringLiteral("profile_link_color"), profileLinkColor);
    return json;
}

// Braced initialisation fills SlimUserProfile's members in their declared order, id, uniqueId,
// screenName, then profileImageUrlLarge, so reordering that struct's fields would put values in
// the wrong members here. Every other field is dropped, and toUserProfile on the result leaves
// them empty.
SlimUserProfile UserProfile::toSlimUserProfile() const
{
    return SlimUserProfile {id, uniqueId, screenName, profileImageUrlLarge};
}

// Each getter below passes one optional member to optionalVariant; that result is what QML reads
// through the matching READ property.
QVariant UserProfile::urlValue() const
{
    return optionalVariant(url);
}
QVariant UserProfile::descriptionValue() const
{
    return optionalVariant(description);
}
QVariant UserProfile::isProtectedValue() const
{
    return optionalVariant(isProtected);
}
QVariant UserProfile::followingValue() const
{
    return optionalVariant(following);
}
QVariant UserProfile::notificationsValue() const
{
    return optionalVariant(notifications);
}
QVariant UserProfile::friendsCountValue() const
{
    return optionalVariant(friendsCount);
}
QVariant UserProfile::followersCountValue() const
{
    return optionalVariant(followersCount);
}
QVariant UserProfile::favouritesCountValue() const
{
    return optionalVariant(favouritesCount);
}
QVariant UserProfile::statusesCountValue() const
{
    return optionalVariant(statusesCount);
}
QVariant UserProfile::photoCountValue() const
{
    return optionalVariant(photoCount);
}
QVariant UserProfile::locationValue() const
{
    return optionalVariant(location);
}
QVariant UserProfile::genderValue() const
{
    return optionalVariant(gender);
}
QVariant UserProfile::createdAtValue() const
{
    return optionalVariant(createdAt);
}
QVariant UserProfile::utcOffsetValue() const
{
    return optionalVariant(utcOffset);
}
QVariant UserProfile::profileImageUrlLargeValue() const
{
    return optionalVariant(profileImageUrlLarge);
}
QVariant UserProfile::profileBackgroundImageUrlValue() const
{
    return optionalVariant(profileBackgroundImageUrl);
}
QVariant UserProfile::profileBackgroundTileValue() const
{
    return optionalVariant(profileBackgroundTile);
}
QVariant UserProfile::profileBackgroundColorValue() const
{
    return optionalVariant(profileBackgroundColor);
}
QVariant UserProfile::profileSidebarBorderColorValue() const
{
    return optionalVariant(profileSidebarBorderColor);
}
QVariant UserProfile::profileSidebarFillColorValue() const
{
    return optionalVariant(profileSidebarFillColor);
}
QVariant UserProfile::profileTextColorValue() const
{
    return optionalVariant(profileTextColor);
}
QVariant UserProfile::profileLinkColorValue() const
{
    return optionalVariant(profileLinkColor);
}

} // namespace tavlo
