/*
 * Converts the trending list and its "as_of" text between JSON and the struct, and hands the list
 * to QML as QVariants.
 */
#include "data/models/Trends.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/ModelList.h"

#include <vector>

namespace tavlo {

Trends Trends::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Trends");
    Trends result;
    // Each array element is decoded as a TrendSearch; "Trends.trends" is the label decodeModelList
    // gets for this field.
    result.trends = decodeModelList<TrendSearch>(reader.requiredArray("trends"), "Trends.trends");
    result.asOf = reader.requiredString("as_of");
    return result;
}

OrderedJsonObject Trends::toJson() const
{
    std::vector<OrderedJsonValue> searches;
    searches.reserve(trends.size());
    for (const TrendSearch& search : trends)
        searches.emplace_back(search.toJson());
    OrderedJsonObject json;
    json.insert(QStringLiteral("trends"), std::move(searches));
    json.insert(QStringLiteral("as_of"), asOf);
    return json;
}

// A QList of a gadget type is wrapped element by element for QML; an empty list gives an empty
// QVariantList.
QVariantList Trends::trendsValue() const
{
    QVariantList list;
    list.reserve(trends.size());
    for (const TrendSearch& search : trends)
        list.append(QVariant::fromValue(search));
    return list;
}

} // namespace tavlo
