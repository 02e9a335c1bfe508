/*
 * Converts a status photo between JSON and the struct and gives QML each optional field as a
 * QVariant; the origin passed to fromJson decides whether the local file path is read.
 */
#include "data/models/StatusPhoto.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"

namespace tavlo {

StatusPhoto StatusPhoto::fromJson(const QJsonObject& json, Origin origin)
{
    const JsonFieldReader reader(json, "StatusPhoto");
    StatusPhoto photo;
    photo.largeUrl = reader.optionalString("largeurl");
    photo.imageUrl = reader.optionalString("imageurl");
    photo.url = reader.optionalString("url");
    photo.thumbUrl = reader.optionalString("thumburl");
    // For Service the "filepath" key is ignored even when present, so filePath stays empty.
    if (origin == Origin::LocalStore)
        photo.filePath = reader.optionalString("filepath");
    return photo;
}

OrderedJsonObject StatusPhoto::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("largeurl"), largeUrl);
    json.insert(QStringLiteral("imageurl"), imageUrl);
    json.insert(QStringLiteral("url"), url);
    json.insert(QStringLiteral("thumburl"), thumbUrl);
    // filePath is always written, so a draft stored and read back with LocalStore keeps its path,
    // while the same JSON read with Service loses it.
    json.insert(QStringLiteral("filepath"), filePath);
    return json;
}

QVariant StatusPhoto::largeUrlValue() const
{
    return optionalVariant(largeUrl);
}
QVariant StatusPhoto::imageUrlValue() const
{
    return optionalVariant(imageUrl);
}
QVariant StatusPhoto::urlValue() const
{
    return optionalVariant(url);
}
QVariant StatusPhoto::thumbUrlValue() const
{
    return optionalVariant(thumbUrl);
}
QVariant StatusPhoto::filePathValue() const
{
    return optionalVariant(filePath);
}

} // namespace tavlo
