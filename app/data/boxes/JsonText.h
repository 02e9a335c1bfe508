#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace tavlo {

// Compact JSON text of any JSON value, scalars included (QJsonDocument only
// takes objects and arrays).
class JsonText {
public:
    static QByteArray encode(const QJsonValue& value);
    // Throws DecodingFailure when the text is not one JSON value.
    static QJsonValue decode(const QByteArray& text);
};

} // namespace tavlo
