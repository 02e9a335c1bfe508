#include "trimmer/FrameExtraction.h"

#include "core/log/Logger.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/VideoFrameReader.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace tavlo {

namespace {

constexpr int maximumWorkers = 4;

} // namespace

ExtractedFrames extractFrames(const FrameRequest& request)
{
    GifFrameTimes::checkFps(request.fps);
    const QList<qint64> times
        = request.times ? *request.times : GifFrameTimes::grid(request.startMs, request.endMs, request.fps);
    const qsizetype count = times.size();
    std::vector<QImage> images(static_cast<size_t>(count));
    const int workers = int(std::clamp<qsizetype>(count, 1, maximumWorkers));
    // Each worker takes a run of neighbouring times, so its reader decodes
    // forward instead of seeking for every frame.
    const qsizetype run = std::max<qsizetype>(1, (count + workers - 1) / workers);
    std::atomic<qsizetype> next {0};
    const QSize bounds(request.width, request.height);

    const auto work = [&] {
        std::unique_ptr<VideoFrameReader> reader;
        QString openFailure;
        try {
            reader = std::make_unique<VideoFrameReader>(request.videoPath);
        } catch (const std::exception& error) {
            openFailure = QString::fromUtf8(error.what());
        }
        while (true) {
            const qsizetype first = next.fetch_add(run);
            if (first >= count)
                return;
            for (qsizetype i = first; i < std::min(first + run, count); ++i) {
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
