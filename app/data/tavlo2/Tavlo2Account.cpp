/*
 * Converts one exported account between a QJsonObject and an OrderedJsonObject, reading and
 * writing the same six keys in the same order. fromJson takes the four strings through
 * requiredString and the avatar and token through the optional readers. toJson writes them back
 * under the exported key spellings, such as "accountID" and "oauthDict".
 */
#include "data/tavlo2/Tavlo2Account.h"

#include "data/models/JsonFieldReader.h"

namespace tavlo {

Tavlo2Account Tavlo2Account::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Tavlo2Account");
    Tavlo2Account account;
    account.accountId = reader.requiredString("accountID");
    account.uniqueId = reader.requiredString("uniqueID");
    account.userId = reader.requiredString("userID");
    account.displayName = reader.requiredString("displayName");
    account.avatarUrlString = reader.optionalString("avatarURLString");
    account.oauthDict = reader.optionalObject("oauthDict");
    return account;
}

OrderedJsonObject Tavlo2Account::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("accountID"), accountId);
    json.insert(QStringLiteral("uniqueID"), uniqueId);
    json.insert(QStringLiteral("userID"), userId);
    json.insert(QStringLiteral("displayName"), displayName);
    json.insert(QStringLiteral("avatarURLString"), avatarUrlString);
    // An absent token dict is written as a default OrderedJsonValue; a present one is wrapped as a
    // single QJsonValue holding the nested object.
    json.insert(QStringLiteral("oauthDict"),
        oauthDict ? OrderedJsonValue(QJsonValue(*oauthDict)) : OrderedJsonValue());
    return json;
}

} // namespace tavlo
