/*
 * Turns decoded frames into GIF bytes. The frames are first made uniform in size and format, then
 * a NeuQuant palette is learnt from them and lossy maps are built from that palette when quality
 * is below 100. indexFrames then dithers the frames in parallel while a callback consumes them in
 * order. encodeGifGlobalPalette writes one animated GIF with delays taken from the timestamps.
 * probePerFrameSizes writes each frame as its own one-frame GIF to measure its size.
 */
#include "trimmer/GifEncoding.h"

#include "trimmer/GifDither.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/GifLossy.h"
#include "trimmer/GifWriter.h"
#include "trimmer/NearestColourCache.h"
#include "trimmer/NeuQuant.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tavlo {

namespace {

constexpr int probeFrameDelay = 10;

struct UniformFrames {
    QList<QImage> frames;
    QList<qint64> times;
};

// The frames that have pixels, with their times, all in the first one's size
// and in RGB888.
UniformFrames uniformFrames(const GifEncodeRequest& request)
{
    UniformFrames result;
    QSize size;
    for (qsizetype i = 0; i < request.frames.size(); ++i) {
        const QImage& frame = request.frames[i];
        if (frame.isNull())
            continue;
        if (!size.isValid())
            size = frame.size();
        // A frame of another size is stretched to the first frame's size, ignoring its aspect
        // ratio.
        QImage fitted = frame.size() == size
            ? frame
            : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (fitted.format() != QImage::Format_RGB888)
            fitted = fitted.convertToFormat(QImage::Format_RGB888);
        result.frames.append(std::move(fitted));
        // value gives 0 when the timestamps list is shorter than the frame list.
        result.times.append(request.timestamps.value(i));
    }
    return result;
}

// Dithers every frame onto the palette (and merges its colours) on every
// core, and hands the frames to `take` in order as they are done, on the
// calling thread, so that writing overlaps dithering.
void indexFrames(const QList<QImage>& frames, const NeuQuant& quantiser,
    const std::optional<LossyMaps>& lossy, const std::function<void(const IndexedFrame&)>& take)
{
    const size_t count = size_t(frames.size());
    std::vector<IndexedFrame> indexed(count);
    std::vector<bool> done(count, false);
    std::mutex lock;
    std::condition_variable doneChanged;
    std::atomic<size_t> next {0};
    // Each worker claims the next index by post-incrementing the shared counter, so each frame is
    // dithered by one thread only. Each worker also has its own NearestColourCache.
    const auto work = [&] {
        NearestColourCache nearest(quantiser);
        for (size_t i = next++; i < count; i = next++) {
            IndexedFrame frame = ditherFloydSteinberg(frames[qsizetype(i)], nearest);
            if (lossy)
                lossy->apply(frame);
            const std::lock_guard guard(lock);
            indexed[i] = std::move(frame);
            done[i] = true;
            // The calling thread is the only waiter, so waking one thread is enough.
            doneChanged.notify_one();
        }
    };
    // With more frames than cores there is one thread per core; with fewer, one per frame. With no
    // frames there are no threads and nothing is taken.
    const size_t workers = std::min<size_t>(std::max(1, QThread::idealThreadCount()), count);
    // jthread joins on destruction at the end of this function, once the take loop has received
    // every frame.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < workers; ++i)
        threads.emplace_back(work);
    for (size_t i = 0; i < count; ++i) {
        IndexedFrame frame;
        {
            std::unique_lock guard(lock);
            // Waiting on frame i itself keeps take in index order even when later frames finish
            // first. The lock is released before take runs, so workers can keep storing results.
            doneChanged.wait(guard, [&] { return done[i]; });
            frame = std::move(indexed[i]);
        }
        take(frame);
    }
}

std::optional<LossyMaps> lossyMapsFor(const NeuQuant& quantiser, int quality)
{
    // At 100 and above there is no merging, and frames go to the writer as dithered.
    if (quality >= 100)
        return std::nullopt;
    return LossyMaps::build(quantiser.colorMap(), quality);
}

} // namespace

GifEncodeResult encodeGifGlobalPalette(const GifEncodeRequest& request)
{
    GifEncodeResult result;
    QElapsedTimer clock;
    clock.start();
    const auto [frames, times] = uniformFrames(request);
    // decodeMs covers only making the frames uniform; restart returns the elapsed time and starts
    // the clock again.
    result.decodeMs = clock.restart();
    if (frames.isEmpty())
        return result;

    NeuQuant quantiser(frames.first(), request.samplingFactor);
    // The palette is learnt from frame 0, then 2, 4 and so on: with 7 frames, from frames 0, 2, 4
    // and 6.
    for (qsizetype i = 2; i < frames.size(); i += 2)
        quantiser.addImage(frames[i]);
    result.paletteMs = clock.restart();

    const std::optional<LossyMaps> lossy = lossyMapsFor(quantiser, request.quality);
    result.lossyMs = clock.restart();

    // written counts the frames received, which arrive in index order, so each frame gets its own
    // delay.
    const QList<int> delays = GifFrameTimes::delays(times, request.fps);
    GifWriter writer(frames.first().width(), frames.first().height(), quantiser.colorMap());
    qsizetype written = 0;
    indexFrames(frames, quantiser, lossy,
        [&](const IndexedFrame& frame) { writer.addFrame(frame, delays[written++]); });
    result.bytes = writer.finish();
    result.encodeMs = clock.restart();
    return result;
}

QList<qint64> probePerFrameSizes(const GifEncodeRequest& request)
{
    const QList<QImage> frames = uniformFrames(request).frames;
    if (frames.isEmpty())
        return {};
    NeuQuant quantiser(frames.first(), request.samplingFactor);
    // Unlike the full encode, the probe learns the palette from every frame, frame 1 included.
    for (qsizetype i = 1; i < frames.size(); ++i)
        quantiser.addImage(frames[i]);
    const std::optional<LossyMaps> lossy = lossyMapsFor(quantiser, request.quality);
    QList<qint64> sizes;
    indexFrames(frames, quantiser, lossy, [&](const IndexedFrame& frame) {
        GifWriter writer(frame.width, frame.height, quantiser.colorMap());
        writer.addFrame(frame, probeFrameDelay);
        // Each sample's byte count is appended in frame order, so sizes lines up with the uniform
        // frames.
        sizes.append(writer.finish().size());
    });
    return sizes;
}

} // namespace tavlo
