/*
 * Builds a filter's key from its type and pattern, and converts the rule to and from its stored
 * JSON object, checking on decode that the type index names a FilterType.
 */
#include "data/boxes/Filter.h"

#include "data/models/JsonFieldReader.h"
#include "core/errors/DecodingFailure.h"

namespace tavlo {

QString Filter::key() const
{
    // The type prefix keeps one pattern under two types apart: "0-42" and "1-42" are distinct
    // keys.
    return QString::number(int(type)) + u'-' + pattern;
}

OrderedJsonObject Filter::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("type"), int(type))
        .insert(QStringLiteral("pattern"), pattern)
        .insert(QStringLiteral("detail"), detail)
        .insert(QStringLiteral("created_at"), createdAt);
    return json;
}

Filter Filter::fromJson(const QJsonObject& json)
{
    const JsonFieldReader fields(json, "Filter");
    const qint64 type = fields.requiredInt("type");
    // Checked before the cast, because FilterType(3) would be a value that no enumerator names.
    if (type < int(FilterType::Status) || type > int(FilterType::Keyword))
        throw DecodingFailure(QStringLiteral("Filter: \"type\" must be 0, 1 or 2, not %1").arg(type));
    return {
        .type = FilterType(type),
        .pattern = fields.requiredString("pattern"),
        .detail = fields.optionalString("detail"),
        .createdAt = fields.requiredInt("created_at"),
    };
}

} // namespace tavlo
