/*
 * Picks the process's starting transport and later recognises it: the system transport inside its
 * time-out adapter, or libcurl when building that throws.
 */
#include "data/http/DefaultTransport.h"

#include "data/http/CurlTransport.h"
#include "data/http/NativeTimeoutFixAdapter.h"
#include "data/http/NetworkAccessTransport.h"
#include "core/log/Logger.h"

namespace tavlo {

std::shared_ptr<Transport> makeDefaultTransport(std::chrono::milliseconds idleTimeout)
{
    try {
        // A std::exception from either constructor lands in the catch, which logs it and returns
        // libcurl without a fallback switch.
        return std::make_shared<NativeTimeoutFixAdapter>(
            std::make_shared<NetworkAccessTransport>(idleTimeout), NativeTimeoutMode::platformIdle);
    } catch (const std::exception& error) {
        logger().warning(
            QStringLiteral("Native adapter creation failed, using the built-in socket HTTP client: ")
            + QString::fromUtf8(error.what()));
        return std::make_shared<CurlTransport>();
    }
}

bool isSystemTransport(const std::shared_ptr<Transport>& transport)
{
    // Only the adapter type is tested, so a CurlTransport or a FallbackSwitch answers false.
    return std::dynamic_pointer_cast<NativeTimeoutFixAdapter>(transport) != nullptr;
}

} // namespace tavlo
