#include "data/boxes/Filter.h"

#include "data/boxes/RecordFields.h"

namespace tavlo {

QString Filter::key() const
{
    return QString::number(int(type)) + u'-' + pattern;
}

QJsonObject Filter::toJson() const
{
    return {
        {QStringLiteral("type"), int(type)},
        {QStringLiteral("pattern"), pattern},
        {QStringLiteral("detail"), detail ? QJsonValue(*detail) : QJsonValue()},
        {QStringLiteral("created_at"), createdAt},
    };
}

Filter Filter::fromJson(const QJsonObject& json)
{
    const RecordFields fields(json, "Filter");
    const qint64 type = fields.integer("type");
    if (type < int(FilterType::Status) || type > int(FilterType::Keyword))
        fields.fail("type", "0, 1 or 2");
    return {
        .type = FilterType(type),
        .pattern = fields.string("pattern"),
        .detail = fields.optionalString("detail"),
        .createdAt = fields.integer("created_at"),
    };
}

} // namespace tavlo
