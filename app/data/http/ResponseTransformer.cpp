/*
 * Decodes a response body once into Response::data. Bytes responses are left alone. JSON is parsed
 * only when requested and when the first Content-Type header is a strict JSON media type; every
 * other body becomes text. A parse failure throws DecodingFailure with the parser's message and
 * offset.
 */
#include "data/http/ResponseTransformer.h"

#include "core/errors/DecodingFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace tavlo {
namespace {

// A strict media-type reading: every parameter after the type must be
// name=value, so a stray trailing ";" makes the value unreadable.
bool isJsonContentType(const QByteArray& value)
{
    const QList<QByteArray> parts = value.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        // Example: "application/json; charset=utf-8" passes, while "application/json;" fails
        // because its empty parameter has no '='; "x=" and "=x" fail too.
        if (equals <= 0 || equals == parameter.size() - 1)
            return false;
    }
    const QByteArray mediaType = parts.first().trimmed().toLower();
    return mediaType == "application/json" || mediaType.endsWith("+json");
}

} // namespace

void ResponseTransformer::transform(Response& response) const
{
    if (response.request.responseType == ResponseType::Bytes)
        return;
    const QList<QByteArray> contentTypes = response.headerValues("content-type");
    const bool json = response.request.responseType == ResponseType::Json && !contentTypes.isEmpty()
        && isJsonContentType(contentTypes.first());
    // An empty or whitespace-only body stays text even when JSON is declared, so a 204 answer
    // never fails to parse.
    if (!json || response.body.trimmed().isEmpty()) {
        response.data = QString::fromUtf8(response.body);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodingFailure(QStringLiteral("The answer is not valid JSON: ") + error.errorString()
            + QStringLiteral(" at offset ") + QString::number(error.offset));
    response.data = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace tavlo
