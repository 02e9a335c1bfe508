/*
 * Converts the slim user form between JSON and the struct, widens it into a full UserProfile, and
 * gives QML its one optional field as a QVariant.
 */
#include "data/models/SlimUserProfile.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"
#include "data/models/UserProfile.h"

namespace tavlo {

SlimUserProfile SlimUserProfile::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "SlimUserProfile");
    SlimUserProfile profile;
    profile.id = reader.requiredString("id");
    profile.uniqueId = reader.requiredString("unique_id");
    profile.screenName = reader.requiredString("screen_name");
    // The large image URL is the only optional key; the three identifiers must be present.
    profile.profileImageUrlLarge = reader.optionalString("profile_image_url_large");
    return profile;
}

OrderedJsonObject SlimUserProfile::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("unique_id"), uniqueId);
    json.insert(QStringLiteral("screen_name"), screenName);
    json.insert(QStringLiteral("profile_image_url_large"), profileImageUrlLarge);
    return json;
}

// The new UserProfile keeps every other optional field empty, so calling toSlimUserProfile on it
// gives back a slim profile equal to this one.
UserProfile SlimUserProfile::toUserProfile() const
{
    UserProfile profile;
    profile.id = id;
    profile.uniqueId = uniqueId;
    profile.screenName = screenName;
    profile.profileImageUrlLarge = profileImageUrlLarge;
    return profile;
}

QVariant SlimUserProfile::profileImageUrlLargeValue() const
{
    return optionalVariant(profileImageUrlLarge);
}

} // namespace tavlo
