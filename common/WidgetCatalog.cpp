/*
 * Converts the widget catalog between its struct form and JSON text. Writing builds ordered
 * objects through textList, objectList and accountJson, so the keys come out in the file's fixed
 * order. Reading parses with QJsonDocument and walks the tree with small readers that throw
 * Refused on any mistyped member. fromJson catches Refused and gives none for the whole file.
 * defaultCatalog hands out one shared empty catalog for readers that have nothing to read.
 */
#include "common/WidgetCatalog.h"

#include "common/OrderedJsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <vector>

namespace tavlo {

namespace {

// Wraps each text as a JSON string in list order, so an empty list still writes as [].
OrderedJsonValue textList(const QStringList& texts)
{
    std::vector<OrderedJsonValue> list;
    for (const QString& text : texts)
        list.emplace_back(text);
    return OrderedJsonValue(std::move(list));
}

// Applies write to each item in order and collects the results into one JSON array. Whatever write
// returns must build an OrderedJsonValue, as the OrderedJsonObject lambdas here do.
template<typename Item, typename Write> OrderedJsonValue objectList(const QList<Item>& items, Write write)
{
    std::vector<OrderedJsonValue> list;
    for (const Item& item : items)
        list.emplace_back(write(item));
    return OrderedJsonValue(std::move(list));
}

// Keys go in the file's fixed order: id, name, userId, searches, users. Empty searches or users
// still write as empty arrays, never as absent members.
OrderedJsonObject accountJson(const CatalogAccount& account)
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("id"), account.id);
    json.insert(QStringLiteral("name"), account.name);
    json.insert(QStringLiteral("userId"), account.userId);
    json.insert(QStringLiteral("searches"), objectList(account.searches, [](const CatalogSearch& search) {
        OrderedJsonObject entry;
        entry.insert(QStringLiteral("query"), search.query);
        entry.insert(QStringLiteral("name"), search.name);
        return entry;
    }));
    json.insert(QStringLiteral("users"), objectList(account.users, [](const CatalogUser& user) {
        OrderedJsonObject entry;
        entry.insert(QStringLiteral("userId"), user.userId);
        entry.insert(QStringLiteral("name"), user.name);
        return entry;
    }));
    return json;
}

// Thrown inside the reader only; fromJson turns it into none.
struct Refused { };

// Absent and null count the same, so a writer may leave out or null any optional member.
bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// A required member must be a string. Absent, null or any other type refuses the file.
QString requiredText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        throw Refused();
    return value.toString();
}

// Absent or null reads as empty text, so a reader cannot tell it from an explicit "".
QString optionalText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isAbsent(value))
        return {};
    if (!value.isString())
        throw Refused();
    return value.toString();
}

// The members of an array, or none for an absent or null one.
QJsonArray optionalArray(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        throw Refused();
    return value.toArray();
}

QJsonObject objectOf(const QJsonValue& value)
{
    if (!value.isObject())
        throw Refused();
    return value.toObject();
}

// An absent list gives an empty one, but a single non-string entry refuses the whole file, e.g.
// ["a", 3].
QStringList textsOf(const QJsonObject& object, const char* key)
{
    QStringList texts;
    for (const QJsonValue entry : optionalArray(object, key)) {
        if (!entry.isString())
            throw Refused();
        texts.append(entry.toString());
    }
    return texts;
}

// Every search needs a text query and every user a text userId, while their names are optional.
CatalogAccount readAccount(const QJsonObject& json)
{
    CatalogAccount account;
    account.id = requiredText(json, "id");
    account.name = optionalText(json, "name");
    account.userId = optionalText(json, "userId");
    for (const QJsonValue entry : optionalArray(json, "searches")) {
        const QJsonObject search = objectOf(entry);
        account.searches.append({requiredText(search, "query"), optionalText(search, "name")});
    }
    for (const QJsonValue entry : optionalArray(json, "users")) {
        const QJsonObject user = objectOf(entry);
        account.users.append({requiredText(user, "userId"), optionalText(user, "name")});
    }
    return account;
}

} // namespace

QByteArray Catalog::toJson() const
{
    OrderedJsonObject filterJson;
    filterJson.insert(QStringLiteral("statusIds"), textList(filters.statusIds));
    filterJson.insert(QStringLiteral("userIds"), textList(filters.userIds));
    filterJson.insert(QStringLiteral("keywords"), textList(filters.keywords));
    OrderedJsonObject json;
    json.insert(QStringLiteral("version"), version);
    json.insert(QStringLiteral("filters"), std::move(filterJson));
    json.insert(QStringLiteral("updatedAt"), updatedAt);
    json.insert(QStringLiteral("selectedAccountId"), selectedAccountId);
    json.insert(QStringLiteral("accounts"), objectList(accounts, accountJson));
    return json.toJsonText();
}

std::optional<Catalog> Catalog::fromJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    try {
        Catalog catalog;
        const QJsonValue version = json.value(QLatin1String("version"));
        const double number = version.toDouble();
        // The version must be a whole number no greater than kVersion and not below int's range.
        // 2.5 or 3 refuse, while 1, 0 or a negative integer pass and are read with the same rules.
        if (!version.isDouble() || number != std::trunc(number) || number > kVersion
            || number < std::numeric_limits<int>::min())
            return std::nullopt;
        catalog.version = int(number);
        const QJsonValue filters = json.value(QLatin1String("filters"));
        // Absent or null filters leave all three lists empty, but a filters member that is not an
        // object refuses the file.
        if (!isAbsent(filters)) {
            const QJsonObject filterJson = objectOf(filters);
            catalog.filters = {textsOf(filterJson, "statusIds"), textsOf(filterJson, "userIds"),
                textsOf(filterJson, "keywords")};
        }
        const QJsonValue updatedAt = json.value(QLatin1String("updatedAt"));
        // A non-number reads as 0 instead of refusing, and a fractional one is truncated toward
        // zero, e.g. 1500.9 becomes 1500.
        catalog.updatedAt = updatedAt.isDouble() ? qint64(updatedAt.toDouble()) : 0;
        catalog.selectedAccountId = optionalText(json, "selectedAccountId");
        // One bad account refuses the whole catalog, not just that account.
        for (const QJsonValue entry : optionalArray(json, "accounts"))
            catalog.accounts.append(readAccount(objectOf(entry)));
        return catalog;
    } catch (const Refused&) {
        return std::nullopt;
    }
}

const Catalog& defaultCatalog()
{
    // An immutable value: a copy in each program that links this is harmless.
    static const Catalog empty;
    return empty;
}

} // namespace tavlo
