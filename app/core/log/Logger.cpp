#include "core/log/Logger.h"

#include "common/BuiltInKeys.h"
#include "core/log/LogPrinter.h"
#include "core/log/LoggedText.h"
#include "core/log/RotatingLogFile.h"

#include <QScopeGuard>
#include <QThreadPool>

#include <cstdio>

namespace tavlo {

namespace {

// Set while this thread is inside log(): anything logged meanwhile (a Qt
// warning raised by the file output) would wait on the logger's own lock.
thread_local bool loggingOnThisThread = false;

// The message's text with its control characters escaped. Maps and lists
// print as JSON, whose line breaks only separate its parts (its strings
// escape their own); any other message prints as its string form, whose line
// breaks are part of the value.
QString loggedMessageText(const QVariant& message)
{
    const QString text = LogPrinter::messageText(message);
    return escapedControls(text, text == message.toString() ? LineBreaks::Escaped : LineBreaks::Kept);
}

} // namespace

Logger::Logger()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

Logger::~Logger()
{
    QMutexLocker lock(&m_mutex);
    while (m_namingTasks > 0)
        m_framesResolved.wait(&m_mutex);
}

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
        std::fprintf(stderr, "%s\n",
            qUtf8Printable(cappedLines(LogRedactor::redactKeyedValues(loggedMessageText(message)))));
        return;
    }
    loggingOnThisThread = true;
    const auto leave = qScopeGuard([] { loggingOnThisThread = false; });
    try {
        LogPrinter::Event event;
        event.level = level;
        event.message = loggedMessageText(message);
        StackTrace trace = stack;
        int shownFrames = LogPrinter::ordinaryStackFrames;
        if (const std::optional<Failure> about = failure()) {
            event.error = escapedControls(about->detail, LineBreaks::Kept);
            shownFrames = LogPrinter::errorStackFrames;
            if (trace.isEmpty())
                trace = about->stackTrace;
        }
        if (trace.isEmpty())
            trace = StackTrace::current(shownFrames);

        {
            QMutexLocker lock(&m_mutex);
            if (m_framesDeferred) {
                stamp(event);
                m_deferred.push_back({std::move(event), std::move(trace), shownFrames, ++m_lastSequence});
                // Everything once the process ends, and warnings and worse
                // until frames are named in the background, reach the disk at
                // once, after what came before, without waiting for the
                // helper: named from the symbol table. A batch being named
                // takes this event along.
                if (m_batchInFlight)
                    return;
                if (m_finishing || (level >= LogLevel::Warning && !m_namingInBackground)) {
                    keepWaitingEvents(lock, FrameNames::Exported);
                    if (m_finishing && m_file)
                        m_file->flush();
                } else if (m_namingInBackground) {
                    scheduleNaming(lock);
                }
                return;
            }
        }
        event.stackFrames = trace.frames(shownFrames);
        QMutexLocker lock(&m_mutex);
        stamp(event);
        keep(event, ++m_lastSequence);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Logging failed: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "Logging failed\n");
    }
}

void Logger::stamp(LogPrinter::Event& event)
{
    event.time = m_clock();
    // Secrets can only come in with the caller's texts, never with the
    // border lines, the stack frames or the time around them. Lines are cut
    // after masking, so a cut never leaves part of a secret unmasked.
    event.message = cappedLines(m_redactor.redact(std::move(event.message)));
    event.error = cappedLines(m_redactor.redact(std::move(event.error)));
}

void Logger::keep(const LogPrinter::Event& event, quint64 sequence)
{
    OutputEvent output {LogPrinter::format(event), event.level, sequence};
    while (m_ring.size() >= std::size_t(ringCapacity))
        m_ring.pop_front();
    m_ring.push_back(output);
    if (m_file)
        m_file->append(output);
}

void Logger::deferStackFrames()
{
    QMutexLocker lock(&m_mutex);
    m_framesDeferred = true;
}

void Logger::resolveDeferredFrames()
{
    loggingOnThisThread = true;
    const auto leave = qScopeGuard([] { loggingOnThisThread = false; });
    QMutexLocker lock(&m_mutex);
    m_namingInBackground = true;
    keepWaitingEvents(lock, FrameNames::Resolved);
}

void Logger::scheduleNaming(QMutexLocker<QMutex>& lock)
{
    if (m_namingTasks > 0)
        return;
    // While the process ends the pool may already be gone.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool) {
        keepWaitingEvents(lock, FrameNames::Exported);
        return;
    }
    ++m_namingTasks;
    pool->start([this] {
        loggingOnThisThread = true;
        const auto leave = qScopeGuard([] { loggingOnThisThread = false; });
        QMutexLocker lock(&m_mutex);
        try {
            // Returns with the lock held and nothing waiting, so an event
            // logged after it sees no task and schedules the next.
            keepWaitingEvents(lock, FrameNames::Resolved);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "Logging failed: %s\n", failure.what());
        } catch (...) {
            std::fprintf(stderr, "Logging failed\n");
        }
        --m_namingTasks;
        m_framesResolved.wakeAll();
    });
}

void Logger::keepWaitingEvents(QMutexLocker<QMutex>& lock, FrameNames names)
{
    while (m_batchInFlight)
        m_framesResolved.wait(&m_mutex);
    // Naming reads debug information or takes the dynamic loader's lock, so
    // it runs unlocked. Events logged meanwhile join the waiting ones and are
    // taken in the next batch, so the ring and the file keep the order in
    // which they were logged.
    while (!m_deferred.empty()) {
        std::deque<DeferredEvent> batch;
        batch.swap(m_deferred);
        m_batchInFlight = true;
        lock.unlock();
        if (names == FrameNames::Resolved) {
            std::vector<const StackTrace*> traces;
            for (const DeferredEvent& waiting : batch)
                traces.push_back(&waiting.stack);
            StackTrace::nameTogether(traces);
        }
        for (DeferredEvent& waiting : batch) {
            waiting.event.stackFrames = names == FrameNames::Resolved
                ? waiting.stack.frames(waiting.shownFrames)
                : waiting.stack.exportedFrames(waiting.shownFrames);
        }
        lock.relock();
        m_batchInFlight = false;
        for (const DeferredEvent& waiting : batch) {
            try {
                keep(waiting.event, waiting.sequence);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "Logging failed: %s\n", failure.what());
            }
        }
        m_framesResolved.wakeAll();
    }
}

void Logger::registerSecret(const QString& secret)
{
    QMutexLocker lock(&m_mutex);
    m_redactor.registerSecret(secret);
}

QList<OutputEvent> Logger::recentEvents()
{
    QMutexLocker lock(&m_mutex);
    // Held-back events show now, named from the symbol table, rather than
    // after the debug information has loaded.
    keepWaitingEvents(lock, FrameNames::Exported);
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
    // Until frames are named in the background, held-back events go to the
    // disk named from the symbol table: a crash early in a run must not lose
    // them.
    if (!m_namingInBackground)
        keepWaitingEvents(lock, FrameNames::Exported);
    if (m_file)
        m_file->flush();
}

void Logger::flushAll()
{
    QMutexLocker lock(&m_mutex);
    m_finishing = true;
    keepWaitingEvents(lock, FrameNames::Exported);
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
