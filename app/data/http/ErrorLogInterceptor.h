#pragma once

#include "data/http/Interceptor.h"

namespace tavlo {

// Logs every failure that reaches it as "Repository onError: " followed by
// the error, its response and its request options, credentials masked, and
// passes the failure on. A cancelled request passes unlogged.
class ErrorLogInterceptor : public Interceptor {
public:
    QCoro::Task<ErrorOutcome> onError(HttpError error, HttpClient& client) override;
};

} // namespace tavlo
