/*
 * Passes every failure except HTTP ones, with its message, to the process-wide logger at error
 * level.
 */
#include "core/log/FailureLogging.h"

#include "core/log/Logger.h"

namespace tavlo {

void logUnlessHttp(const QString& message, const Failure& failure)
{
    if (failure.kind != Failure::Kind::Http)
        logger().error(message, failure);
}

} // namespace tavlo
