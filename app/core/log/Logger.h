#pragma once

#include "core/errors/Failure.h"
#include "core/log/LogLevel.h"
#include "core/log/LogPrinter.h"
#include "core/log/LogRedactor.h"
#include "core/log/OutputEvent.h"
#include "core/log/StackTrace.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QVariant>
#include <QWaitCondition>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class RotatingLogFile;

// The process-wide logger. Use it through tavlo::logger():
//
//   logger().info("Timeline refreshed");
//   logger().debug(QVariantMap {{"count", 60}});       // maps and lists print as JSON
//   try { ... } catch (...) {
//       logger().error("fetchTimeline failed", std::current_exception());
//   }
//   logger().warning("Refresh failed", state.refreshError);  // a kept Failure
//
// Every call takes a message (text, number, map or list), optionally the
// failure it is about (std::current_exception() in a catch block, any
// std::exception_ptr, or a Failure) and optionally a stack trace. The log
// shows a failure's detail, never its sentence for the user. Without an
// error the block shows the caller's two innermost frames; with one it shows
// eight frames of the given trace, else of the trace the Failure keeps (taken
// where an AppError was made), else of the caller.
//
// Each event's message and error are redacted, then the event is formatted
// once (see LogPrinter), kept in the ring of the last 20 events that the log
// console shows, and written to "latest.log" once initLogger() has opened it.
// Safe to call from any thread; it never throws.
class Logger {
public:
    static constexpr int ringCapacity = 20;

    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void trace(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void trace(const QVariant& message, const Failure& failure);
    void debug(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void debug(const QVariant& message, const Failure& failure);
    void info(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void info(const QVariant& message, const Failure& failure);
    void warning(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void warning(const QVariant& message, const Failure& failure);
    void error(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void error(const QVariant& message, const Failure& failure);
    void fatal(
        const QVariant& message, const std::exception_ptr& error = nullptr, const StackTrace& stack = {});
    void fatal(const QVariant& message, const Failure& failure);
    void log(LogLevel level, const QVariant& message, const std::exception_ptr& error = nullptr,
        const StackTrace& stack = {});
    void log(LogLevel level, const QVariant& message, const Failure& failure);

    // A secret value (a token, a token secret, a key) to mask wherever it
    // appears in later events. Owners register each secret once they hold it.
    void registerSecret(const QString& secret);

    // From now on events keep their stack as addresses and wait, in order,
    // until resolveDeferredFrames() turns them into text: naming frames not
    // seen before runs a helper program that reads the modules' debug
    // information, far too slow for a thread that has a frame to show. Until
    // resolveDeferredFrames() runs, a warning, a flush and a look at the
    // recent events do not wait: they write the events held back so far at
    // once, named from the symbol table (function and library, without file
    // and line).
    void deferStackFrames();
    // Names the waiting events' frames with function, file and line and
    // writes them; from then on every later event is named the same way on a
    // worker thread of the global pool, in batches, shortly after it is
    // logged (warnings too, which then reach the disk once named). A look at
    // the recent events still takes the waiting ones at once, named from the
    // symbol table. Run it on a worker thread.
    void resolveDeferredFrames();

    // The last 20 events, oldest first.
    QList<OutputEvent> recentEvents();

    // Starts writing "latest.log" in the directory (replacing an earlier file).
    void openFile(const QString& directory);
    // Writes buffered events now; the periodic flush of initLogger calls it.
    void flush();
    // Writes every event now, and every later one at once; for the end of the
    // process.
    void flushAll();
    // Rotates "latest.log" when it grew too large; called periodically.
    void checkRotation();
    // The path of the open log file, empty before openFile().
    QString filePath() const;

    // Where the time of each event and of each rotation comes from (tests).
    void setClock(std::function<QDateTime()> clock);

private:
    struct DeferredEvent {
        LogPrinter::Event event;
        StackTrace stack;
        int shownFrames = 0;
        quint64 sequence = 0;
    };

    // Stamps the time and masks the secrets; with the lock held.
    void stamp(LogPrinter::Event& event);
    // Formats the event into the ring and the file; with the lock held.
    void keep(const LogPrinter::Event& event, quint64 sequence);
    enum class FrameNames { Resolved, Exported };
    // Names the waiting events' frames and keeps them, in order; called with
    // the lock held, which it lets go of while naming.
    void keepWaitingEvents(QMutexLocker<QMutex>& lock, FrameNames names);
    // Starts a worker task that names and keeps the waiting events, unless
    // one is under way; called with the lock held.
    void scheduleNaming(QMutexLocker<QMutex>& lock);
    void write(LogLevel level, const QVariant& message,
        const std::function<std::optional<Failure>()>& failure, const StackTrace& stack);

    mutable QMutex m_mutex;
    std::function<QDateTime()> m_clock;
    LogRedactor m_redactor;
    mutable QWaitCondition m_framesResolved;
    bool m_framesDeferred = false;
    // A batch of waiting events is being named, unlocked.
    bool m_batchInFlight = false;
    // resolveDeferredFrames() ran: waiting events are named on a worker.
    bool m_namingInBackground = false;
    // Worker tasks started by scheduleNaming() and not finished (0 or 1).
    int m_namingTasks = 0;
    // flushAll() ran: the process ends, every event goes out at once.
    bool m_finishing = false;
    std::deque<DeferredEvent> m_deferred;
    std::deque<OutputEvent> m_ring;
    quint64 m_lastSequence = 0;
    std::unique_ptr<RotatingLogFile> m_file;
};

// The one logger of the process; the built-in consumer key pair is masked in it.
Logger& logger();

} // namespace tavlo
