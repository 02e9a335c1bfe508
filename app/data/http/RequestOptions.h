#pragma once

#include "data/auth/OrderedParameters.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class CancelHandle;

// How a response body is decoded: JSON by its content type, kept as text, or
// not at all (files: only the bytes are wanted).
enum class ResponseType { Json, Plain, Bytes };

// Which redirects the client follows; a redirect it does not follow is
// returned as the answer, one it refuses fails.
enum class RedirectPolicy {
    Never,
    // The request may carry credentials: never to another origin.
    SameOrigin,
    // Any origin, but never from https to http.
    NoLessSafe,
};

// Everything one request is made of. HttpClient::newRequest() seeds it from
// the client's base options; a copy can be changed and sent again.
struct RequestOptions {
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using StatusValidator = std::function<bool(std::optional<int> status)>;
    using ProgressReport = std::function<void(qint64 received, qint64 total)>;
    using Signer = std::function<QByteArray(const RequestOptions& hop)>;

    QByteArray method = "GET";
    QUrl baseUrl;
    QString path;
    OrderedParameters queryParameters;
    Headers headers;
    QByteArray body;
    QByteArray contentType = "application/json";
    // The body holds a file (a photo): a refusal for size is about that file.
    bool carriesFile = false;
    // Zero means no limit.
    std::chrono::milliseconds connectTimeout {0};
    std::chrono::milliseconds receiveTimeout {0};
    std::chrono::milliseconds sendTimeout {0};
    RedirectPolicy redirects = RedirectPolicy::SameOrigin;
    ResponseType responseType = ResponseType::Json;
    StatusValidator validateStatus;
    // None: the request cannot be cancelled.
    std::shared_ptr<CancelHandle> cancelHandle;
    // Bytes of the body received so far and its total (-1 while unknown),
    // reported on the thread that sent the request.
    ProgressReport onReceiveProgress;
    // The Authorization header of each hop, a followed redirect included,
    // signed for that hop's own method and URL. None: the headers go as set.
    Signer sign;

    // Base URL, path and the query encoded with the component encoder; the
    // base URL alone when there is neither path nor query.
    QUrl uri() const;
    // Whether the cancel handle, if any, was used.
    bool isCancelled() const;

    QByteArray header(const QByteArray& name) const;
    // Replaces every header of that name (names compare case-insensitively).
    void setHeader(const QByteArray& name, const QByteArray& value);

    // Method, URL and headers for log lines, with every credential masked.
    QString redactedDescription() const;
};

} // namespace tavlo
