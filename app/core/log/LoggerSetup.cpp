/*
 * Opens the shared logger's file. On the first call only, it also holds back stack frames, starts
 * the periodic flush and rotation check, flushes everything at quit and routes Qt messages in. A
 * separate once-only call names the held-back frames on a pool worker.
 */
#include "core/log/LoggerSetup.h"

#include "core/log/Logger.h"
#include "core/log/QtMessageRouting.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <utility>

namespace tavlo {

namespace {

constexpr int flushIntervalMs = 2000;
constexpr int rotationCheckIntervalMs = 60000;

void startTimer(int intervalMs, void (Logger::*task)())
{
    // The application object owns the timer, so the timer lasts as long as the application.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [task] { (logger().*task)(); });
    timer->start();
}

} // namespace

void initLogger()
{
    initLogger(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void initLogger(const QString& directory)
{
    logger().openFile(directory);
    static bool started = false;
    // Every call reopens the file, but the frame deferral, the timers, the quit hook and the
    // routing are set up only once.
    if (std::exchange(started, true))
        return;
    logger().deferStackFrames();
    startTimer(flushIntervalMs, &Logger::flush);
    startTimer(rotationCheckIntervalMs, &Logger::checkRotation);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
        QCoreApplication::instance(), [] { logger().flushAll(); });
    routeQtMessagesToLogger();
}

void resolveStackFramesInBackground()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
    QThreadPool::globalInstance()->start([] { logger().resolveDeferredFrames(); });
}

} // namespace tavlo
