#pragma once

#include "core/errors/DecodingFailure.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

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

} // namespace tavlo
