#include "shell/log/StackTrace.h"

#include <QHash>
#include <QMutex>

#include <boost/stacktrace.hpp>

namespace tavlo {

namespace {

constexpr std::size_t capturedDepth = 48;

// Resolving a frame reads debug information, which is slow; the same few
// addresses log again and again, so each is resolved once.
QString resolveFrame(const void* address)
{
    static QMutex mutex;
    static QHash<const void*, QString> resolved;
    QMutexLocker lock(&mutex);
    const auto found = resolved.constFind(address);
    if (found != resolved.constEnd())
        return *found;
    const boost::stacktrace::frame frame(address);
    QString text = QString::fromStdString(frame.name());
    if (text.isEmpty())
        text = QStringLiteral("0x") + QString::number(quintptr(address), 16);
    const std::string file = frame.source_file();
    if (!file.empty())
        text += QStringLiteral(" (%1:%2)").arg(QString::fromStdString(file)).arg(frame.source_line());
    resolved.insert(address, text);
    return text;
}

bool isMachineryFrame(const QString& frame)
{
    static const QStringList prefixes {
        QStringLiteral("tavlo::StackTrace::"),
        QStringLiteral("tavlo::Logger::"),
        QStringLiteral("tavlo::AppError::AppError"),
    };
    for (const QString& prefix : prefixes) {
        if (frame.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

StackTrace StackTrace::current()
{
    StackTrace trace;
    const boost::stacktrace::stacktrace captured(1, capturedDepth);
    trace.m_addresses.reserve(captured.size());
    for (const boost::stacktrace::frame& frame : captured)
        trace.m_addresses.push_back(frame.address());
    return trace;
}

QStringList StackTrace::frames(int maxFrames) const
{
    QStringList result;
    bool insideMachinery = true;
    for (const void* address : m_addresses) {
        if (result.size() >= maxFrames)
            break;
        QString frame = resolveFrame(address);
        if (insideMachinery && isMachineryFrame(frame))
            continue;
        insideMachinery = false;
        result.append(std::move(frame));
    }
    return result;
}

} // namespace tavlo
