#pragma once

#include "data/auth/OrderedParameters.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace tavlo {

// How a response body is decoded: JSON by its content type, or kept as text.
enum class ResponseType { Json, Plain };

// Everything one request is made of. HttpClient::newRequest() seeds it from
// the client's base options; a copy can be changed and sent again.
struct RequestOptions {
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using StatusValidator = std::function<bool(std::optional<int> status)>;

    QByteArray method = "GET";
    QUrl baseUrl;
    QString path;
    OrderedParameters queryParameters;
    Headers headers;
    QByteArray body;
    QByteArray contentType = "application/json";
    // Zero means no limit.
    std::chrono::milliseconds connectTimeout {0};
    std::chrono::milliseconds receiveTimeout {0};
    std::chrono::milliseconds sendTimeout {0};
    bool followRedirects = true;
    ResponseType responseType = ResponseType::Json;
    StatusValidator validateStatus;

    // Base URL, path and the query encoded with the component encoder.
    QUrl uri() const;

    QByteArray header(const QByteArray& name) const;
    // Replaces every header of that name (names compare case-insensitively).
    void setHeader(const QByteArray& name, const QByteArray& value);

    // Method, URL and headers for log lines, with every credential masked.
    QString redactedDescription() const;
};

} // namespace tavlo
