/*
 * Encodes and decodes single JSON values of any kind by wrapping them in a one-element array, the
 * form QJsonDocument accepts.
 */
#include "data/boxes/JsonText.h"

#include "core/errors/DecodingFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace tavlo {

QByteArray JsonText::encode(const QJsonValue& value)
{
    // Written as a one-element array, then unwrapped to the value's own text.
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    // Drops the outer brackets, so "[5]" becomes "5".
    return wrapped.mid(1, wrapped.size() - 2);
}

QJsonValue JsonText::decode(const QByteArray& text)
{
    QJsonParseError error;
    // Text such as "1,2" parses as two elements, and the size check rejects it as not one value.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        throw DecodingFailure(QStringLiteral("invalid JSON text: %1").arg(error.errorString()));
    return document.array().first();
}

} // namespace tavlo
