#pragma once

#include "data/http/RequestOptions.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

#include <optional>

namespace tavlo {

// One HTTP answer. The transport fills status, headers and body; the
// client's transformer then decodes the body into data, once: readers take
// data and never parse the body again.
struct Response {
    std::optional<int> statusCode;
    // Names in lower case, in the order received; a repeated header appears repeatedly.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // A JSON body's object or array; a plain one's text; nothing for bytes.
    QJsonValue data;
    RequestOptions request;

    QList<QByteArray> headerValues(const QByteArray& lowerCaseName) const;

    // Status and a short, credential-free extract of the body, for log lines.
    QString redactedDescription() const;
};

} // namespace tavlo
