#include "trimmer/FrameExtraction.h"

#include "core/log/Logger.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/VideoFrameReader.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace tavlo {

namespace {

constexpr int maximumWorkers = 4;

struct Run {
    qsizetype first = 0;
    qsizetype end = 0;
};

// Neighbouring times that decode forward from the same key frame, so that
// each part of the video is decoded once and the runs can be decoded side by
// side. Without key frames, the times in even runs.
QList<Run> runsOf(const QList<qint64>& times, const QList<qint64>& keyFrames)
{
    QList<Run> runs;
    const qsizetype count = times.size();
    if (keyFrames.isEmpty()) {
        const qsizetype length = std::max<qsizetype>(1, (count + maximumWorkers - 1) / maximumWorkers);
        for (qsizetype first = 0; first < count; first += length)
            runs.append({first, std::min(first + length, count)});
        return runs;
    }
    const auto keyFrameOf
        = [&](qint64 time) { return std::upper_bound(keyFrames.begin(), keyFrames.end(), time); };
    for (qsizetype i = 0; i < count; ++i) {
        const bool sameRun
            = i > 0 && times[i] >= times[i - 1] && keyFrameOf(times[i]) == keyFrameOf(times[i - 1]);
        if (sameRun)
            runs.last().end = i + 1;
        else
            runs.append({i, i + 1});
    }
    return runs;
}

} // namespace

ExtractedFrames extractFrames(const FrameRequest& request)
{
    GifFrameTimes::checkFps(request.fps);
    const QList<qint64> times
        = request.times ? *request.times : GifFrameTimes::grid(request.startMs, request.endMs, request.fps);
    const qsizetype count = times.size();
    std::vector<QImage> images(static_cast<size_t>(count));
    const QList<Run> runs = runsOf(times, VideoFrameReader::keyFrameTimes(request.videoPath));
    const int workers = int(std::clamp<qsizetype>(runs.size(), 1, maximumWorkers));
    // The decoders share the cores between them, twice over: the runs
    // between key frames are seldom of one length, and the reader left with
    // the longest keeps the cores the others no longer use.
    const int cores = QThread::idealThreadCount();
    const int decodeThreads = std::clamp(2 * cores / workers, 2, std::max(2, cores));
    std::atomic<qsizetype> next {0};
    const QSize bounds(request.width, request.height);

    const auto work = [&] {
        std::unique_ptr<VideoFrameReader> reader;
        QString openFailure;
        try {
            reader = std::make_unique<VideoFrameReader>(request.videoPath, decodeThreads);
        } catch (const std::exception& error) {
            openFailure = QString::fromUtf8(error.what());
        }
        for (qsizetype r = next++; r < runs.size(); r = next++) {
            if (reader)
                reader->planTimes(times.mid(runs[r].first, runs[r].end - runs[r].first));
            for (qsizetype i = runs[r].first; i < runs[r].end; ++i) {
                try {
                    if (!reader)
                        throw std::runtime_error(openFailure.toStdString());
                    images[size_t(i)] = reader->frameAt(times[i], bounds);
                } catch (const std::exception& error) {
                    logger().debug(QStringLiteral("Error extracting frame at %1ms: %2")
                                       .arg(times[i])
                                       .arg(QString::fromUtf8(error.what())));
                }
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int i = 1; i < workers; ++i)
            threads.emplace_back(work);
        work();
    }

    ExtractedFrames result;
    for (qsizetype i = 0; i < count; ++i) {
        if (images[size_t(i)].isNull())
            continue;
        result.frames.append(std::move(images[size_t(i)]));
        result.timestamps.append(times[i]);
    }
    return result;
}

} // namespace tavlo
