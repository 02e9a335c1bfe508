#include "core/log/StackTrace.h"

#include <QHash>
#include <QMutex>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

#include <backtrace.h>
#include <dlfcn.h>

#include <cstdint>

namespace tavlo {

namespace {

constexpr std::size_t machinerySearchDepth = 10;

void ignoreBacktraceError(void*, const char*, int)
{
}

// One state for the whole process, safe to share between threads. Its first
// lookup reads the debug information of every loaded module, which takes long
// enough to stall a UI; Boost.Stacktrace keeps a state per thread and so pays
// that again on every thread that logs.
backtrace_state* sharedBacktraceState()
{
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, ignoreBacktraceError, nullptr);
    return state;
}

struct SourceLocation {
    std::string function;
    std::string file;
    int line = 0;
};

// Called innermost inlined function first; the last call is the function that
// actually holds the address, whose line is the one inside that function.
int takeSourceLocation(void* data, std::uintptr_t, const char* file, int line, const char* function)
{
    auto& location = *static_cast<SourceLocation*>(data);
    if (file)
        location.file = file;
    if (function)
        location.function = function;
    location.line = line;
    return 0;
}

void takeSymbolName(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t)
{
    if (symbol)
        static_cast<SourceLocation*>(data)->function = symbol;
}

// Frames in libraries without debug information or symbol table: the nearest
// exported symbol and the library, else the bare address.
QString exportedSymbol(const void* address)
{
    Dl_info info {};
    QString raw = QStringLiteral("0x") + QString::number(quintptr(address), 16);
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return raw;
    const QString library = QString::fromLocal8Bit(info.dli_fname).section(QLatin1Char('/'), -1);
    const QString symbol
        = info.dli_sname ? QString::fromStdString(boost::core::demangle(info.dli_sname)) : raw;
    return QStringLiteral("%1 (%2)").arg(symbol, library);
}

QString describeFrame(const void* address)
{
    SourceLocation location;
    backtrace_state* state = sharedBacktraceState();
    if (state) {
        // A captured address is where the call returns to, which may already
        // be the next line; the byte before it is still the call.
        const auto pc = reinterpret_cast<std::uintptr_t>(address) - 1;
        backtrace_pcinfo(state, pc, takeSourceLocation, ignoreBacktraceError, &location);
        backtrace_syminfo(state, pc, takeSymbolName, ignoreBacktraceError, &location);
    }
    QString text = location.function.empty()
        ? exportedSymbol(address)
        : QString::fromStdString(boost::core::demangle(location.function.c_str()));
    if (!location.file.empty())
        text += QStringLiteral(" (%1:%2)").arg(QString::fromStdString(location.file)).arg(location.line);
    return text;
}

// The same few addresses log again and again, so each is named once per way
// of naming it. The lock is not held while naming: a slow first lookup on one
// thread must not hold up threads whose frames are already known.
template<QString (*describe)(const void*)> QString namedOnce(const void* address)
{
    static QMutex mutex;
    static QHash<const void*, QString> names;
    {
        QMutexLocker lock(&mutex);
        const auto found = names.constFind(address);
        if (found != names.constEnd())
            return *found;
    }
    QString text = describe(address);
    QMutexLocker lock(&mutex);
    names.insert(address, text);
    return text;
}

bool isMachineryFrame(const QString& frame)
{
    static const QStringList prefixes {
        QStringLiteral("tavlo::StackTrace::"),
        QStringLiteral("tavlo::Logger::"),
        QStringLiteral("tavlo::AppError::AppError"),
        QStringLiteral("tavlo::Failure::"),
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

StackTrace StackTrace::current(int shownFrames)
{
    StackTrace trace;
    const boost::stacktrace::stacktrace captured(
        1, machinerySearchDepth + std::size_t(std::max(shownFrames, 0)));
    trace.m_addresses.reserve(captured.size());
    for (const boost::stacktrace::frame& frame : captured)
        trace.m_addresses.push_back(frame.address());
    return trace;
}

void StackTrace::loadDebugInformation()
{
    // Resolving this very stack reads the modules' debug information and,
    // for this file, the per-file part that every logged event needs.
    current().frames(machinerySearchDepth);
}

QStringList StackTrace::frames(int maxFrames) const
{
    return framesPastMachinery(maxFrames, namedOnce<describeFrame>);
}

QStringList StackTrace::exportedFrames(int maxFrames) const
{
    // Looking a symbol up reads through the module's whole table.
    return framesPastMachinery(maxFrames, namedOnce<exportedSymbol>);
}

QStringList StackTrace::framesPastMachinery(int maxFrames, QString (*name)(const void*)) const
{
    // The machinery may call through unnamed library frames (Qt's message
    // output), so everything up to its outermost frame near the top is dropped.
    std::size_t first = 0;
    for (std::size_t i = 0; i < std::min(m_addresses.size(), machinerySearchDepth); ++i) {
        if (isMachineryFrame(name(m_addresses[i])))
            first = i + 1;
    }
    QStringList result;
    for (std::size_t i = first; i < m_addresses.size() && result.size() < maxFrames; ++i)
        result.append(name(m_addresses[i]));
    return result;
}

} // namespace tavlo
