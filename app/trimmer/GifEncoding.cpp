#include "trimmer/GifEncoding.h"

#include "trimmer/GifDither.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/GifLossy.h"
#include "trimmer/GifWriter.h"
#include "trimmer/NeuQuant.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace tavlo {

namespace {

constexpr int ditherWorkers = 4;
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
        QImage fitted = frame.size() == size
            ? frame
            : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (fitted.format() != QImage::Format_RGB888)
            fitted = fitted.convertToFormat(QImage::Format_RGB888);
        result.frames.append(std::move(fitted));
        result.times.append(request.timestamps.value(i));
    }
    return result;
}

// Dithers every frame onto the palette (and merges its colours), a few
// frames at a time.
std::vector<IndexedFrame> indexFrames(
    const QList<QImage>& frames, const NeuQuant& quantiser, const std::optional<LossyMaps>& lossy)
{
    std::vector<IndexedFrame> indexed(size_t(frames.size()));
    std::atomic<qsizetype> next {0};
    const auto work = [&] {
        for (qsizetype i = next++; i < frames.size(); i = next++) {
            indexed[size_t(i)] = ditherFloydSteinberg(frames[i], quantiser);
            if (lossy)
                lossy->apply(indexed[size_t(i)]);
        }
    };
    {
        std::vector<std::jthread> threads;
        for (qsizetype i = 1; i < std::min<qsizetype>(ditherWorkers, frames.size()); ++i)
            threads.emplace_back(work);
        work();
    }
    return indexed;
}

std::optional<LossyMaps> lossyMapsFor(const NeuQuant& quantiser, int quality)
{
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
    result.decodeMs = clock.restart();
    if (frames.isEmpty())
        return result;

    NeuQuant quantiser(frames.first(), request.samplingFactor);
    for (qsizetype i = 2; i < frames.size(); i += 2)
        quantiser.addImage(frames[i]);
    result.paletteMs = clock.restart();

    const std::optional<LossyMaps> lossy = lossyMapsFor(quantiser, request.quality);
    result.lossyMs = clock.restart();

    const std::vector<IndexedFrame> indexed = indexFrames(frames, quantiser, lossy);
    const QList<int> delays = GifFrameTimes::delays(times, request.fps);
    GifWriter writer(frames.first().width(), frames.first().height(), quantiser.colorMap());
    for (size_t i = 0; i < indexed.size(); ++i)
        writer.addFrame(indexed[i], delays[qsizetype(i)]);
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
    for (qsizetype i = 1; i < frames.size(); ++i)
        quantiser.addImage(frames[i]);
    const std::optional<LossyMaps> lossy = lossyMapsFor(quantiser, request.quality);
    QList<qint64> sizes;
    for (const IndexedFrame& frame : indexFrames(frames, quantiser, lossy)) {
        GifWriter writer(frame.width, frame.height, quantiser.colorMap());
        writer.addFrame(frame, probeFrameDelay);
        sizes.append(writer.finish().size());
    }
    return sizes;
}

} // namespace tavlo
