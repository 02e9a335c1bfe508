#include "core/log/StackTrace.h"

#include <QFile>
#include <QTest>

#include <array>
#include <thread>

using namespace tavlo;

namespace {

struct Capture {
    StackTrace trace;
    int line = 0;
};

[[gnu::noinline]] Capture captureHere()
{
    Capture capture {StackTrace::current(), __LINE__};
    // Keeps the capture from becoming a tail call, so this frame stays on the stack.
    asm volatile("");
    return capture;
}

// The innermost frame is the function that captured, at the line of the call.
bool namesCaptureHere(const QStringList& frames, int line)
{
    return !frames.isEmpty() && frames.first().contains(QStringLiteral("captureHere"))
        && frames.first().endsWith(QStringLiteral("tst_stack_trace.cpp:%1)").arg(line));
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

class TestStackTrace : public QObject {
    Q_OBJECT
private slots:
    // First, before anything of the application library has been named:
    // traces named together name function, file and line, and naming leaves
    // the debug information (tens of megabytes for the application library,
    // whose capturing function is on every trace) out of this process.
    void namesTogetherWithoutKeepingDebugInformation()
    {
        const qint64 before = residentBytes();
        std::array<Capture, 2> captures {captureHere(), captureHere()};
        StackTrace::nameTogether({&captures[0].trace, &captures[1].trace});
        for (const Capture& capture : captures) {
            const QStringList frames = capture.trace.frames(1);
            QVERIFY2(namesCaptureHere(frames, capture.line), qPrintable(frames.join(QStringLiteral(" | "))));
        }
        QVERIFY2(residentBytes() - before < 16 * 1024 * 1024,
            qPrintable(QStringLiteral("grew by %1 bytes").arg(residentBytes() - before)));
    }

    // The threads' frames are not known yet, so each names them itself.
    void resolvesOnManyThreadsAtOnce()
    {
        std::array<QStringList, 8> frames;
        std::array<int, 8> lines {};
        std::array<std::thread, 8> threads;
        for (std::size_t i = 0; i < threads.size(); ++i) {
            threads[i] = std::thread([&frames, &lines, i] {
                const Capture capture = captureHere();
                frames[i] = capture.trace.frames(2);
                lines[i] = capture.line;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (std::size_t i = 0; i < threads.size(); ++i)
            QVERIFY2(
                namesCaptureHere(frames[i], lines[i]), qPrintable(frames[i].join(QStringLiteral(" | "))));
    }

    void namesFunctionFileAndLineInnermostFirst()
    {
        const Capture capture = captureHere();
        const QStringList frames = capture.trace.frames(2);
        QCOMPARE(frames.size(), 2);
        QVERIFY2(namesCaptureHere(frames, capture.line), qPrintable(frames.join(QStringLiteral(" | "))));
        QVERIFY2(frames[1].contains(QStringLiteral("namesFunctionFileAndLineInnermostFirst")),
            qPrintable(frames[1]));
    }
};

QTEST_GUILESS_MAIN(TestStackTrace)
#include "tst_stack_trace.moc"
