/*
 * Installs a Qt message handler that turns each Qt message into a logger event. The message type
 * picks the level, and describe() adds a debug prefix, the category unless it is "default", and
 * the source file and line when known. A thread-local flag catches a message raised while the
 * logger is handling another on the same thread, and prints it to standard error instead. The
 * handler that was in place before the first install is kept, so stopRoutingQtMessages() can
 * restore it; this also runs at exit.
 */
#include "core/log/QtMessageRouting.h"

#include "core/log/Logger.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tavlo {

namespace {

// Set only while routeMessage() is inside logger().log() on this thread.
thread_local bool routingMessage = false;
// Left unchanged by a repeated install, which finds routeMessage already in place.
QtMessageHandler previousHandler = nullptr;

LogLevel levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return LogLevel::Debug;
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warning;
    case QtCriticalMsg:
        return LogLevel::Error;
    case QtFatalMsg:
        return LogLevel::Fatal;
    }
    // Reached only for a type value outside the enum's cases.
    return LogLevel::Debug;
}

QString describe(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString text = type == QtDebugMsg ? QStringLiteral("DebugPrint: ") : QString();
    if (context.category && qstrcmp(context.category, "default") != 0)
        text += QStringLiteral("[%1] ").arg(QString::fromUtf8(context.category));
    text += message;
    if (context.file)
        text += QStringLiteral(" (%1:%2)").arg(QString::fromUtf8(context.file)).arg(context.line);
    return text;
}

void routeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The logger itself raised a Qt message; logging it would recurse, so only the bare message
    // text is printed.
    if (routingMessage) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    routingMessage = true;
    logger().log(levelOf(type), describe(type, context, message));
    routingMessage = false;
}

} // namespace

void routeQtMessagesToLogger()
{
    // A message raised during static destruction must not reach the destroyed
    // logger: a function registered after the logger exists runs before its
    // destructor.
    [[maybe_unused]] static const bool unrouteAtExit = [] {
        logger();
        return std::atexit(stopRoutingQtMessages) == 0;
    }();
    const QtMessageHandler previous = qInstallMessageHandler(routeMessage);
    // Without this check a second call would save routeMessage as the previous handler, and
    // stopping would reinstall it.
    if (previous != routeMessage)
        previousHandler = previous;
}

void stopRoutingQtMessages()
{
    // Restores the handler saved by the last install that replaced another one; nullptr gives Qt
    // back its default handler.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace tavlo
