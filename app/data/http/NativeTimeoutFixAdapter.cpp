/*
 * Forwards each request to the wrapped transport; in platformIdle mode it first zeroes the connect
 * and receive time-outs, leaving the send limit and the session's idle limit.
 */
#include "data/http/NativeTimeoutFixAdapter.h"

namespace tavlo {

NativeTimeoutFixAdapter::NativeTimeoutFixAdapter(std::shared_ptr<Transport> inner, NativeTimeoutMode mode)
    : m_inner(std::move(inner))
    , m_mode(mode)
{
}

QCoro::Task<Response> NativeTimeoutFixAdapter::fetch(RequestOptions options)
{
    switch (m_mode) {
    case NativeTimeoutMode::platformIdle:
        options.connectTimeout = std::chrono::milliseconds(0);
        options.receiveTimeout = std::chrono::milliseconds(0);
        break;
    }
    // The local copy keeps the inner transport alive across the suspension even if this adapter is
    // destroyed meanwhile.
    const std::shared_ptr<Transport> inner = m_inner;
    co_return co_await inner->fetch(std::move(options));
}

} // namespace tavlo
