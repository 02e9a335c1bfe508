/*
 * Builds the process's transport. When construction succeeds, the system transport, wrapped in the
 * time-out adapter, sits behind a FallbackSwitch to libcurl. When building it throws, libcurl
 * alone becomes the primary and no switch exists.
 */
#include "data/http/NetworkTransport.h"

#include "core/log/Logger.h"
#include "data/http/CurlTransportLibrary.h"
#include "data/http/NativeTimeoutFixAdapter.h"
#include "data/http/NetworkAccessTransport.h"

namespace tavlo {
namespace {

std::shared_ptr<Transport> makeSystemTransport(std::chrono::milliseconds idleTimeout)
{
    // Any std::exception from either layer's construction is logged and becomes nullptr, which the
    // constructor reads as no system transport.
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
{
    auto curl = std::make_shared<CurlTransportLibrary>();
    if (std::shared_ptr<Transport> system = makeSystemTransport(idleTimeout)) {
        m_switch = std::make_shared<FallbackSwitch>(std::move(system), std::move(curl));
        m_primary = m_switch;
    } else
        m_primary = std::move(curl);
}

// m_switch stays empty here, so fallbackSwitch() reports none for a given primary.
NetworkTransport::NetworkTransport(std::shared_ptr<Transport> primary)
    : m_primary(std::move(primary))
{
}

} // namespace tavlo
