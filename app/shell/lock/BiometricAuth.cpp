#include "shell/lock/BiometricAuth.h"

#include "core/log/Logger.h"

#include <exception>

namespace tavlo {

// Wraps enrolledKinds so that a failing check is logged and yields an empty list instead of
// throwing.
QCoro::Task<QList<BiometricKind::Kind>> BiometricAuth::usableKinds()
{
    try {
        co_return co_await enrolledKinds();
    } catch (...) {
        logger().warning(QStringLiteral("biometric availability check failed"), std::current_exception());
    }
    co_return {};
}

} // namespace tavlo
