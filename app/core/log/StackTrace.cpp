#include "core/log/StackTrace.h"

#include "core/log/FrameNameHelper.h"

#include <QCache>
#include <QMutex>

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

#include <dlfcn.h>

#include <algorithm>
#include <optional>

namespace tavlo {

namespace {

constexpr std::size_t machinerySearchDepth = 10;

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

// Names already known, per way of naming: a few hundred kilobytes at most.
// The same few call paths log again and again, and a name that drops out is
// only asked for again. Room for the frames of a batch of events held back
// through a whole start, so naming them takes one run of the helper.
class NameCache {
public:
    std::optional<QString> find(const void* address)
    {
        QMutexLocker lock(&m_mutex);
        if (const QString* name = m_names.object(address))
            return *name;
        return std::nullopt;
    }

    void insert(const void* address, const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        m_names.insert(address, new QString(name));
    }

private:
    static constexpr qsizetype capacity = 2048;
    QMutex m_mutex;
    QCache<const void*, QString> m_names {capacity};
};

NameCache& resolvedNames()
{
    static NameCache cache;
    return cache;
}

// A captured address is where the call returns to, which may already be the
// next line; the byte before it is still the call.
const void* callAddress(const void* returnAddress)
{
    return static_cast<const char*>(returnAddress) - 1;
}

// Names every address not known yet in one run of the helper program. The
// lock is not held meanwhile: a slow run on one thread must not hold up
// threads whose frames are already known.
void learnNames(const std::vector<const void*>& addresses)
{
    std::vector<const void*> unknown;
    for (const void* address : addresses) {
        if (!resolvedNames().find(address)
            && std::find(unknown.begin(), unknown.end(), address) == unknown.end())
            unknown.push_back(address);
    }
    if (unknown.empty())
        return;
    std::vector<const void*> calls;
    calls.reserve(unknown.size());
    for (const void* address : unknown)
        calls.push_back(callAddress(address));
    const std::optional<std::vector<QString>> names = namesFromHelperProgram(calls);
    // Without the helper nothing is kept, so a later run may still name them.
    if (!names)
        return;
    for (std::size_t i = 0; i < unknown.size(); ++i)
        resolvedNames().insert(unknown[i], (*names)[i].isEmpty() ? exportedSymbol(unknown[i]) : (*names)[i]);
}

QString resolvedName(const void* address)
{
    if (std::optional<QString> known = resolvedNames().find(address))
        return *std::move(known);
    return exportedSymbol(address);
}

QString exportedName(const void* address)
{
    static NameCache cache;
    if (std::optional<QString> known = cache.find(address))
        return *std::move(known);
    QString name = exportedSymbol(address);
    cache.insert(address, name);
    return name;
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

void StackTrace::nameTogether(const std::vector<const StackTrace*>& traces)
{
    std::vector<const void*> addresses;
    for (const StackTrace* trace : traces)
        addresses.insert(addresses.end(), trace->m_addresses.begin(), trace->m_addresses.end());
    learnNames(addresses);
}

QStringList StackTrace::frames(int maxFrames) const
{
    learnNames(m_addresses);
    return framesPastMachinery(maxFrames, resolvedName);
}

QStringList StackTrace::exportedFrames(int maxFrames) const
{
    // Looking a symbol up reads through the module's whole table.
    return framesPastMachinery(maxFrames, exportedName);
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
