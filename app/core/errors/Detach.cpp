/*
 * Logs the failure that ended a detached task and where the task was started. Runs the task's
 * failure callback so that anything the callback throws is logged instead of escaping.
 */
#include "core/errors/Detach.h"

#include "core/log/Logger.h"

#include <QFileInfo>

namespace tavlo::detached {

namespace {

QString place(const StartPlace& startedAt)
{
    return QFileInfo(QString::fromUtf8(startedAt.file)).fileName() + u':'
        + QString::number(startedAt.line);
}

} // namespace

void logFailure(const Failure& failure, const StartPlace& startedAt)
{
    logger().error(QStringLiteral("A task started at %1 failed").arg(place(startedAt)), failure);
}

void runOnFailure(const std::function<void(const Failure&)>& onFailure, const Failure& failure,
    const StartPlace& startedAt)
{
    try {
        onFailure(failure);
    } catch (...) {
        logger().error(
            QStringLiteral("Ending the failed task started at %1 failed too").arg(place(startedAt)),
            std::current_exception());
    }
}

} // namespace tavlo::detached
