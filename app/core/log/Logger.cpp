#include "core/log/Logger.h"

#include "common/BuiltInKeys.h"
#include "core/log/LogPrinter.h"
#include "core/log/RotatingLogFile.h"

#include <QScopeGuard>

#include <cstdio>

namespace tavlo {

namespace {

// Set while this thread is inside log(): anything logged meanwhile (a Qt
// warning raised by the file output) would wait on the logger's own lock.
thread_local bool loggingOnThisThread = false;

} // namespace

Logger::Logger()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

Logger::~Logger() = default;

void Logger::trace(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Trace, message, error, stack);
}

void Logger::trace(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Trace, message, failure);
}

void Logger::debug(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Debug, message, error, stack);
}

void Logger::debug(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Debug, message, failure);
}

void Logger::info(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Info, message, error, stack);
}

void Logger::info(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Info, message, failure);
}

void Logger::warning(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Warning, message, error, stack);
}

void Logger::warning(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Warning, message, failure);
}

void Logger::error(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Error, message, error, stack);
}

void Logger::error(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Error, message, failure);
}

void Logger::fatal(const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    log(LogLevel::Fatal, message, error, stack);
}

void Logger::fatal(const QVariant& message, const Failure& failure)
{
    log(LogLevel::Fatal, message, failure);
}

void Logger::log(
    LogLevel level, const QVariant& message, const std::exception_ptr& error, const StackTrace& stack)
{
    write(
        level, message,
        [&error]() -> std::optional<Failure> {
            if (!error)
                return std::nullopt;
            return Failure::of(error);
        },
        stack);
}

void Logger::log(LogLevel level, const QVariant& message, const Failure& failure)
{
    write(level, message, [&failure] { return std::optional(failure); }, {});
}

void Logger::write(LogLevel level, const QVariant& message,
    const std::function<std::optional<Failure>()>& failure, const StackTrace& stack)
{
    if (loggingOnThisThread) {
        std::fprintf(
            stderr, "%s\n", qUtf8Printable(LogRedactor::redactKeyedValues(LogPrinter::messageText(message))));
        return;
    }
    loggingOnThisThread = true;
    const auto leave = qScopeGuard([] { loggingOnThisThread = false; });
    try {
        LogPrinter::Event event;
        event.level = level;
        event.message = LogPrinter::messageText(message);
        if (const std::optional<Failure> about = failure()) {
            event.error = about->detail;
            StackTrace trace = stack.isEmpty() ? about->stackTrace : stack;
            if (trace.isEmpty())
                trace = StackTrace::current();
            event.stackFrames = trace.frames(LogPrinter::errorStackFrames);
        } else {
            event.stackFrames
                = (stack.isEmpty() ? StackTrace::current(LogPrinter::ordinaryStackFrames) : stack)
                      .frames(LogPrinter::ordinaryStackFrames);
        }

        QMutexLocker lock(&m_mutex);
        event.time = m_clock();
        // Secrets can only come in with the caller's texts, never with the
        // border lines, the stack frames or the time around them.
        event.message = m_redactor.redact(std::move(event.message));
        event.error = m_redactor.redact(std::move(event.error));
        OutputEvent output {LogPrinter::format(event), level, ++m_lastSequence};
        while (m_ring.size() >= std::size_t(ringCapacity))
            m_ring.pop_front();
        m_ring.push_back(output);
        if (m_file)
            m_file->append(output);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Logging failed: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "Logging failed\n");
    }
}

void Logger::registerSecret(const QString& secret)
{
    QMutexLocker lock(&m_mutex);
    m_redactor.registerSecret(secret);
}

QList<OutputEvent> Logger::recentEvents() const
{
    QMutexLocker lock(&m_mutex);
    return QList<OutputEvent>(m_ring.begin(), m_ring.end());
}

void Logger::openFile(const QString& directory)
{
    QMutexLocker lock(&m_mutex);
    m_file.reset();
    m_file = std::make_unique<RotatingLogFile>(directory, [this] { return m_clock(); });
}

void Logger::flush()
{
    QMutexLocker lock(&m_mutex);
    if (m_file)
        m_file->flush();
}

void Logger::checkRotation()
{
    QMutexLocker lock(&m_mutex);
    if (m_file)
        m_file->checkRotation();
}

QString Logger::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_file ? m_file->path() : QString();
}

void Logger::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = std::move(clock);
}

Logger& logger()
{
    static Logger instance;
    static const bool builtInKeysRegistered = [] {
        instance.registerSecret(builtInConsumerKey());
        instance.registerSecret(builtInConsumerSecret());
        instance.registerSecret(builtInUpdateKey());
        return true;
    }();
    Q_UNUSED(builtInKeysRegistered);
    return instance;
}

} // namespace tavlo
