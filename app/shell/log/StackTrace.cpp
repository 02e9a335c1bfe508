#include "shell/log/StackTrace.h"

#include <QHash>
#include <QMutex>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

#include <dlfcn.h>

namespace tavlo {

namespace {

constexpr std::size_t capturedDepth = 48;
constexpr std::size_t machinerySearchDepth = 10;

// Frames in libraries without debug information: the nearest exported
// symbol and the library, else the bare address.
QString exportedSymbol(const void* address)
{
    Dl_info info {};
    const QString raw = QStringLiteral("0x") + QString::number(quintptr(address), 16);
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return raw;
    const QString library = QString::fromLocal8Bit(info.dli_fname).section(QLatin1Char('/'), -1);
    const QString symbol
        = info.dli_sname ? QString::fromStdString(boost::core::demangle(info.dli_sname)) : raw;
    return QStringLiteral("%1 (%2)").arg(symbol, library);
}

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
        text = exportedSymbol(address);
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
        QStringLiteral("tavlo::(anonymous namespace)::routeMessage"),
        QStringLiteral("qt_message_output"),
        QStringLiteral("QMessageLogger::"),
        QStringLiteral("QDebug::~QDebug"),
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
    // The machinery may call through unnamed library frames (Qt's message
    // output), so everything up to its outermost frame near the top is dropped.
    std::size_t first = 0;
    for (std::size_t i = 0; i < std::min(m_addresses.size(), machinerySearchDepth); ++i) {
        if (isMachineryFrame(resolveFrame(m_addresses[i])))
            first = i + 1;
    }
    QStringList result;
    for (std::size_t i = first; i < m_addresses.size() && result.size() < maxFrames; ++i)
        result.append(resolveFrame(m_addresses[i]));
    return result;
}

} // namespace tavlo
