#pragma once

#include "data/http/Transport.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace tavlo {

// The primary transport, over QNetworkAccessManager (standing in for the
// system's URL-loading session). The session's idle time-out ends a transfer
// in which nothing moved for that long; it counts as a receive time-out. The
// request's own connect, send and receive time-outs apply on top (zero: none).
// A redirect comes back as the answer: the client decides whether to follow.
// One instance serves the whole process.
class NetworkAccessTransport : public Transport {
public:
    explicit NetworkAccessTransport(std::chrono::milliseconds idleTimeout);
    ~NetworkAccessTransport() override;

    QCoro::Task<Response> fetch(RequestOptions options) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::chrono::milliseconds m_idleTimeout;
};

} // namespace tavlo
