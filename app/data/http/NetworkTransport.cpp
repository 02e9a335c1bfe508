#include "data/http/NetworkTransport.h"

#include "core/log/Logger.h"
#include "data/http/CurlTransportLibrary.h"
#include "data/http/NativeTimeoutFixAdapter.h"
#include "data/http/NetworkAccessTransport.h"

namespace tavlo {
namespace {

std::shared_ptr<Transport> makeSystemTransport(std::chrono::milliseconds idleTimeout)
{
    try {
        return std::make_shared<NativeTimeoutFixAdapter>(
            std::make_shared<NetworkAccessTransport>(idleTimeout), NativeTimeoutMode::platformIdle);
    } catch (const std::exception& error) {
        logger().warning(
            QStringLiteral("Native adapter creation failed, using the built-in socket HTTP client: ")
            + QString::fromUtf8(error.what()));
        return nullptr;
    }
}

} // namespace

NetworkTransport::NetworkTransport(std::chrono::milliseconds idleTimeout)
    : m_fallback(std::make_shared<CurlTransportLibrary>())
    , m_primary(makeSystemTransport(idleTimeout))
    , m_canFallBack(m_primary != nullptr)
{
    if (!m_primary)
        m_primary = m_fallback;
}

NetworkTransport::NetworkTransport(std::shared_ptr<Transport> primary)
    : m_fallback(std::make_shared<CurlTransportLibrary>())
    , m_primary(std::move(primary))
    , m_canFallBack(false)
{
}

} // namespace tavlo
