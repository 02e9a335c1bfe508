#pragma once

#include "data/http/Transport.h"

#include <memory>

namespace tavlo {

enum class NativeTimeoutMode {
    // The request's connect and receive time-outs are switched off and the
    // system session's idle time-out governs; the send time-out stays.
    platformIdle,
};

// Wraps the system transport so that the client's own connect and receive
// timers do not cut transfers that the session still considers alive.
class NativeTimeoutFixAdapter : public Transport {
public:
    NativeTimeoutFixAdapter(std::shared_ptr<Transport> inner, NativeTimeoutMode mode);

    QCoro::Task<Response> fetch(RequestOptions options) override;

    NativeTimeoutMode mode() const { return m_mode; }

private:
    std::shared_ptr<Transport> m_inner;
    NativeTimeoutMode m_mode;
};

} // namespace tavlo
