#pragma once

#include "core/errors/DecodingFailure.h"
#include "core/log/Logger.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// Decodes every element of a JSON array with the model's decoder, in order.
// An element that is not an object fails the whole list.
template<class Model> QList<Model> decodeModelList(const QJsonArray& array, const char* what)
{
    QList<Model> models;
    models.reserve(array.size());
    for (const QJsonValue element : array) {
        if (!element.isObject())
            throw DecodingFailure(QStringLiteral("%1: an element is not an object").arg(QLatin1String(what)));
        models.append(Model::fromJson(element.toObject()));
    }
    return models;
}

// Decodes the elements of a list the service sent that can be read, in
// order. The service's entries are independent, so one it wrote badly is
// left out with a warning naming its place and the fault, and the rest of
// the list still shows. A list of which no entry can be read fails with the
// first entry's fault: an empty page would read as "nothing new" or as the
// end of the list.
template<class Model> QList<Model> decodeReadableModels(const QJsonArray& array, const char* what)
{
    QList<Model> models;
    models.reserve(array.size());
    std::optional<DecodingFailure> firstFailure;
    for (qsizetype index = 0; index < array.size(); ++index) {
        const QJsonValue element = array.at(index);
        try {
            if (!element.isObject())
                throw DecodingFailure(QStringLiteral("not an object"));
            models.append(Model::fromJson(element.toObject()));
        } catch (const DecodingFailure& failure) {
            logger().warning(QStringLiteral("%1: entry %2 of %3 left out: %4")
                                 .arg(QLatin1String(what))
                                 .arg(index + 1)
                                 .arg(array.size())
                                 .arg(failure.message()));
            if (!firstFailure)
                firstFailure = failure;
        }
    }
    if (models.isEmpty() && firstFailure)
        throw *firstFailure;
    return models;
}

} // namespace tavlo
