#pragma once

#include "common/OrderedJsonObject.h"
#include "data/auth/Credentials.h"
#include "data/models/UserProfile.h"

#include <QJsonObject>
#include <QString>

namespace tavlo {

// One signed-in account. Its unique id keys all of the account's own data.
struct UserAccount {
    QString uniqueId;
    UserProfile profile;
    Credentials credentials;

    // The account with the profile when the profile is this account's user
    // (same unique id); otherwise the account unchanged.
    UserAccount copyWith(const UserProfile& newProfile) const;

    // A placeholder for pages that need an account before one exists.
    static UserAccount dummy();

    // {"unique_id", "profile", "credentials": {"token", "tokenSecret"}}.
    OrderedJsonObject toJson() const;
    // All three members are required. Throws DecodingFailure.
    static UserAccount fromJson(const QJsonObject& json);

    bool operator==(const UserAccount&) const = default;
};

} // namespace tavlo
