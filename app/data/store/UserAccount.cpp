/*
 * Converts an account to and from its JSON form and derives variants of it. fromJson reads the
 * three fields through JsonFieldReader, and toJson writes them in a fixed order through
 * OrderedJsonObject.
 */
#include "data/store/UserAccount.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

UserAccount UserAccount::copyWith(const UserProfile& newProfile) const
{
    // A profile of another user leaves the account as it is, so callers can pass any fetched
    // profile.
    if (newProfile.uniqueId != uniqueId)
        return *this;
    return {uniqueId, newProfile, credentials};
}

UserAccount UserAccount::dummy()
{
    UserProfile profile;
    profile.id = QStringLiteral("userId");
    profile.uniqueId = QStringLiteral("uniqueId");
    profile.screenName = QStringLiteral("name");
    return {QStringLiteral("accountId"), profile, {QStringLiteral("token"), QStringLiteral("tokenSecret")}};
}

OrderedJsonObject UserAccount::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("unique_id"), uniqueId)
        .insert(QStringLiteral("profile"), profile.toJson())
        .insert(QStringLiteral("credentials"), QJsonValue(credentials.toJson()));
    return json;
}

UserAccount UserAccount::fromJson(const QJsonObject& json)
{
    const JsonFieldReader fields(json, "UserAccount");
    return {
        fields.requiredString("unique_id"),
        UserProfile::fromJson(fields.requiredObject("profile")),
        Credentials::fromJson(fields.requiredObject("credentials")),
    };
}

} // namespace tavlo
