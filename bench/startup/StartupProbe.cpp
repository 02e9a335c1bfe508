/*
 * Times one start of a program from just before QProcess::start. It reads frame, gap and step
 * lines from standard output or, with readsRenderLog, drawn frames from Qt's render-loop log on
 * standard error. A local event loop runs until the wanted frames are seen, the process ends or
 * fails, or the time-out passes. Resident memory is read from /proc at each first frame and, after
 * an optional run-on, once more; then the program is ended.
 */
#include "StartupProbe.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

std::optional<double> residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A line such as "VmRSS:  123456 kB" gives 123456 / 1024, about 120.6 MiB; no such line gives
    // nothing.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return std::nullopt;
}

// A frame the render loop drew and swapped; it also logs frames it gave up
// on before drawing, with render and swap at 0 ms.
bool isDrawnFrame(const QString& line)
{
    // Static, so the pattern is compiled once; the "category: message" pattern set in probe
    // produces this prefix.
    static const QRegularExpression frame(
        QStringLiteral("^qt\\.scenegraph\\.time\\.renderloop: .*rendered .*render=(\\d+), swap=(\\d+)"));
    const QRegularExpressionMatch match = frame.match(line);
    return match.hasMatch() && match.captured(1).toInt() + match.captured(2).toInt() > 0;
}

} // namespace

ProbeRun probe(const ProbeTarget& target)
{
    QProcessEnvironment environment = target.environment;
    if (target.readsRenderLog) {
        environment.insert(
            QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // With the render log, standard error is kept to be read; otherwise it goes to this process's
    // own.
    process.setProcessChannelMode(
        target.readsRenderLog ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);

    ProbeRun run;
    QEventLoop loop;
    QElapsedTimer clock;
    const auto sinceStart = [&clock] { return double(clock.nsecsElapsed()) / 1e6; };
    // Finished when the page was seen, or when the root was seen and no page is awaited.
    const auto done = [&run, &target] { return run.pageMs || (run.rootMs && !target.awaitsPage); };
    const auto frameShown = [&](std::optional<double>& frame) {
        // Only the first frame of each kind counts, so residentMiB ends up holding the last first
        // frame's reading.
        if (frame)
            return;
        frame = sinceStart();
        run.residentMiB = residentMiB(process.processId());
        if (done())
            loop.quit();
    };

    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (process.canReadLine()) {
            const QStringList fields
                = QString::fromUtf8(process.readLine()).trimmed().split(QLatin1Char('\t'));
            // A frame line naming anything but "page" counts as the root.
            if (fields.size() == 2 && fields.first() == QLatin1String("frame"))
                frameShown(fields.at(1) == QLatin1String("page") ? run.pageMs : run.rootMs);
            else if (fields.size() == 2 && fields.first() == QLatin1String("gap"))
                run.longestGapMs = fields.at(1).toDouble();
            else if (fields.size() == 3 && fields.first() == QLatin1String("step"))
                run.stepsMs.append({fields.at(1), fields.at(2).toDouble()});
        }
    });
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&] {
        // The read channel is switched to standard error and back, so the standard-output handler
        // goes on reading its own channel.
        process.setReadChannel(QProcess::StandardError);
        while (process.canReadLine()) {
            if (isDrawnFrame(QString::fromUtf8(process.readLine())))
                frameShown(run.rootMs);
        }
        process.setReadChannel(QProcess::StandardOutput);
    });
    // Any end leaves the frames not seen as nullopt in the result.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(target.timeout, &loop, &QEventLoop::quit);

    clock.start();
    process.start(target.program, target.arguments);
    loop.exec();

    // The run-on happens only while the program still runs.
    if (target.runsOn.count() > 0 && process.state() == QProcess::Running) {
        QTimer::singleShot(target.runsOn, &loop, &QEventLoop::quit);
        loop.exec();
        run.settledMiB = residentMiB(process.processId());
    }
    // Asks politely, kills after 5 s, then waits again for the killed process.
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
    return run;
}
