/*
 * Plans and writes a GIF of a clip so that it fits a byte budget. makeGif picks a target size and
 * decodes sample frames into one shared FrameStore. It then probes a compression ratio from three
 * samples, fits size and rate to the budget, and writes the GIF. When the file is over budget, it
 * fits again with the ratio the real GIF showed and writes once more to the same path. Each
 * blocking step runs through runOnWorker, and makeGif awaits each one before the next, so only one
 * step uses the store at a time.
 */
#include "trimmer/GifMaking.h"

#include "common/AtomicFile.h"
#include "common/PrivateFolder.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "trimmer/GifBenchStats.h"
#include "trimmer/GifEncoding.h"
#include "trimmer/GifFailure.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/VideoFrameReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace tavlo::GifMaking {

namespace {

constexpr int colorCount = 256;
constexpr int samplingFactor = 30;

struct Written {
    qint64 bytes = 0;
    int frames = 0;
};

Written writeGif(const GifJob& job, const std::shared_ptr<FrameStore>& store)
{
    GifBenchStats stats;
    QElapsedTimer clock;
    clock.start();
    // Frames decoded earlier at bounds at least this large are reused, and only the other grid
    // times are decoded now.
    ExtractedFrames extracted
        = store->take(GifFrameTimes::grid(job.clip.startMs, job.clip.endMs, job.fit.fps),
            QSize(job.fit.width, job.fit.height));
    stats.extractMs = clock.elapsed();
    if (extracted.frames.isEmpty())
        throw GifFailure(QStringLiteral("No frames were generated for the GIF."));
    const int frames = int(extracted.frames.size());
    GifEncodeRequest request {.frames = std::move(extracted.frames),
        .timestamps = std::move(extracted.timestamps),
        .fps = job.fit.fps,
        .colorCount = colorCount,
        .samplingFactor = samplingFactor,
        .quality = job.quality};
    const GifEncodeResult result = encodeGifGlobalPalette(request);
    // The encoder has finished with the frames, so they are released before the file is written
    // and the end memory is read.
    request.frames.clear();
    stats.decodeMs = result.decodeMs;
    stats.paletteMs = result.paletteMs;
    stats.lossyMs = result.lossyMs;
    stats.encodeMs = result.encodeMs;
    if (result.bytes.isEmpty())
        throw GifFailure(QStringLiteral("Failed to encode GIF"));
    try {
        // A write failure becomes a GifFailure that carries the underlying reason.
        AtomicFile::write(job.outputPath, result.bytes);
    } catch (const std::exception& error) {
        throw GifFailure(QStringLiteral("cannot write the GIF: ") + QString::fromUtf8(error.what()));
    }
    stats.finish();
    logger().debug(stats.summary());
    return {result.bytes.size(), frames};
}

QList<qint64> sampleTimes(const Clip& clip)
{
    // Start, middle and end: a clip from 1000 to 5000 ms gives 1000, 3000 and 5000.
    return {clip.startMs, (clip.startMs + clip.endMs) / 2, clip.endMs};
}

QList<qint64> probeSizes(
    const std::shared_ptr<FrameStore>& store, const Clip& clip, int width, int height, int quality)
{
    ExtractedFrames samples = store->take(sampleTimes(clip), QSize(width, height));
    if (samples.frames.isEmpty())
        return {};
    return probePerFrameSizes({.frames = std::move(samples.frames),
        .timestamps = std::move(samples.timestamps),
        .fps = 1,
        .colorCount = colorCount,
        .samplingFactor = samplingFactor,
        .quality = quality});
}

// Decodes the probe's samples at the probe's size, with the frames of a GIF
// at the default rate in the same pass when that pays.
void decodeSamples(
    const std::shared_ptr<FrameStore>& store, const Clip& clip, QSize size, bool keepResolution)
{
    QList<qint64> times = sampleTimes(clip);
    // The grid at the default rate joins this pass when resolution need not be kept, or when
    // decoding the samples already reads half the clip.
    if (!keepResolution || samplesCostHalfTheClip(VideoFrameReader::keyFrameTimes(clip.videoPath), clip))
        times += GifFrameTimes::grid(clip.startMs, clip.endMs, GifSizeModel::defaultFrameRate);
    store->hold(times, size);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QCoro::Task<double> probeCompressionRatio(
    std::shared_ptr<FrameStore> frames, Clip clip, int width, int height, int quality)
{
    const QList<qint64> sizes = co_await runOnWorker(&probeSizes, frames, clip, width, height, quality);
    if (sizes.isEmpty())
        co_return GifSizeModel::fallbackRatio;
    // The mean size in bytes of the one-frame sample GIFs.
    const double mean = std::accumulate(sizes.begin(), sizes.end(), 0.0) / double(sizes.size());
    if (mean <= 0)
        co_return GifSizeModel::fallbackRatio;
    // Pixels per byte, divided by the quality factor: 320×240 = 76800 pixels over a mean of 19200
    // bytes gives 4.0 before the division.
    co_return (double(width) * height / mean) / GifSizeModel::qualityFactor(quality);
}

QString outputFileName(const QString& videoPath, const QDateTime& now)
{
    // The name is cut at its first dot, so "a.b.mp4" gives "a".
    const QString videoName = QFileInfo(videoPath).fileName().section(QLatin1Char('.'), 0, 0);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // An English locale keeps month names the same whatever the system locale. The spaces of "MMM
    // d, yyyy" are removed on the next line.
    QString date = english.toString(now, QStringLiteral("MMM d, yyyy")) + QLatin1Char('-')
        + english.toString(now, QStringLiteral("HH:mm:ss"));
    date.remove(QLatin1Char(' '));
    QString name = videoName + QStringLiteral("_trimmed:") + date;
    for (QChar& c : name) {
        // Spaces, slashes and control characters become underscores. The colons of the suffix and
        // the time are kept.
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name;
}

bool samplesCostHalfTheClip(const QList<qint64>& keyFrames, const Clip& clip)
{
    // With no key-frame times known, the grid is always decoded along with the samples.
    if (keyFrames.isEmpty())
        return true;
    const auto keyFrameBefore = [&](qint64 time) {
        const auto after = std::upper_bound(keyFrames.begin(), keyFrames.end(), time);
        // A time before the first key frame counts from 0.
        return after == keyFrames.begin() ? qint64(0) : *std::prev(after);
    };
    // Samples after one key frame decode in one run, up to the last of them.
    std::map<qint64, qint64> runs;
    for (qint64 time : sampleTimes(clip)) {
        // Samples after the same key frame share one run, which ends at the latest of them.
        qint64& end = runs[keyFrameBefore(time)];
        end = std::max(end, time);
    }
    qint64 samples = 0;
    for (const auto& [keyFrame, end] : runs)
        samples += end - keyFrame;
    // With key frames 0, 2000 and 4000 and a clip from 1000 to 5000, the runs give 1000 + 1000 +
    // 1000 = 3000. The clip span counts from key frame 0, so it is 5000, and since 6000 ≥ 5000 the
    // answer is true.
    return 2 * samples >= clip.endMs - keyFrameBefore(clip.startMs);
}

QCoro::Task<qint64> generateGifFromVideo(GifJob job, std::shared_ptr<FrameStore> frames)
{
    const Written written = co_await runOnWorker(&writeGif, job, frames);
    co_return written.bytes;
}

QCoro::Task<QString> makeGif(Clip clip, Choice choice, double aspect, QString folder)
{
    // Zero, negative and NaN aspects all fail this test and fall back to 1.0.
    if (!(aspect > 0))
        aspect = 1.0;
    logger().debug(QStringLiteral("videoAspectRatio %1").arg(aspect));
    const qint64 durationMs = clip.endMs - clip.startMs;
    const GifSizeModel::TargetSize target = GifSizeModel::targetSize(choice.side, aspect);
    const auto frames = std::make_shared<FrameStore>(clip.videoPath);
    co_await runOnWorker(
        &decodeSamples, frames, clip, QSize(target.width, target.height), choice.keepResolution);
    const double ratio
        = co_await probeCompressionRatio(frames, clip, target.width, target.height, choice.quality);
    logger().debug(QStringLiteral("probed compressionRatio: ") + twoDecimals(ratio));

    GifSizeModel::FitInput fitInput {.width = target.width,
        .height = target.height,
        .aspect = aspect,
        .ratio = ratio,
        .durationMs = durationMs,
        .quality = choice.quality,
        .keepResolution = choice.keepResolution};
    GifSizeModel::GifFit fit = GifSizeModel::fitGifToBudget(fitInput);
    const auto logFit = [&](const GifSizeModel::GifFit& fitted, double usedRatio) {
        const double estimate = GifSizeModel::estimateGifBytes({fitted.width, fitted.height, choice.quality,
            GifSizeModel::frameCount(fitted.fps, durationMs), usedRatio});
        logger().debug(QStringLiteral("fitted: %1x%2 @ %3fps lossy=%4 ratio=%5 (est %6KB)")
                           .arg(fitted.width)
                           .arg(fitted.height)
                           .arg(fitted.fps)
                           .arg(choice.quality)
                           .arg(twoDecimals(usedRatio))
                           .arg(QString::number(estimate / 1024, 'f', 0)));
    };
    logFit(fit, ratio);

    if (!makePrivateFolder(folder))
        throw GifFailure(QStringLiteral("cannot make the folder for GIFs"));
    const QString path = QDir(folder).filePath(
        outputFileName(clip.videoPath, QDateTime::currentDateTime()) + QStringLiteral(".gif"));
    GifJob job {.clip = clip, .fit = fit, .quality = choice.quality, .outputPath = path};
    const qint64 bytes = co_await generateGifFromVideo(job, frames);
    // A GIF at or under the budget is kept as it is.
    if (bytes <= GifSizeModel::byteBudget)
        co_return path;

    // The model only estimates: fit again with what this GIF showed.
    fitInput.ratio = GifSizeModel::refitRatio(
        bytes, fit.width, fit.height, choice.quality, GifSizeModel::frameCount(fit.fps, durationMs));
    const GifSizeModel::GifFit refit = GifSizeModel::fitGifToBudget(fitInput);
    logger().debug(QStringLiteral("GIF of %1 bytes is over the budget; fitting again").arg(bytes));
    logFit(refit, fitInput.ratio);
    // An unchanged fit would write the same GIF again, so the first one is kept.
    if (refit == fit)
        co_return path;
    job.fit = refit;
    // The second GIF replaces the first at the same path, and its size is not checked again.
    co_await generateGifFromVideo(job, frames);
    co_return path;
}

} // namespace tavlo::GifMaking
