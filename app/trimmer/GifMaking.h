#pragma once

#include "trimmer/FrameStore.h"
#include "trimmer/GifSizeModel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>

namespace tavlo {

// From a trimmed range of a video to a GIF file within the upload budget.
// Failures are thrown as GifFailure; the GIF maker's checkpoint takes them.
namespace GifMaking {

struct Clip {
    QString videoPath;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// What a user's choice asks for: Sharper keeps the resolution.
struct Choice {
    int side = 400;
    int quality = 85;
    bool keepResolution = false;
    static Choice sharper() { return {500, 90, true}; }
    static Choice smoother() { return {400, 85, false}; }
};

struct GifJob {
    Clip clip;
    GifSizeModel::GifFit fit;
    int quality = 100;
    QString outputPath;
};

// Pixels per byte at quality 100, from the frames at the start, middle and
// end of the clip (taken from the store); 2.0 when none can be measured.
QCoro::Task<double> probeCompressionRatio(
    std::shared_ptr<FrameStore> frames, Clip clip, int width, int height, int quality);

// "<video name>_trimmed:<date>" with spaces as "_", and neither "/" nor
// control characters, so the name stays one file inside the folder.
QString outputFileName(const QString& videoPath, const QDateTime& now);

// Whether decoding the probe's three frames alone, each from the key frame
// before it, costs at least half of decoding the clip (true when the key
// frames are not known). Then the frames of a GIF at the default rate are
// decoded along with them, since that pass costs about as much; Smoother
// keeps that rate and always takes them. Sharper may lower the rate, and the
// frames of another rate are mostly other frames.
bool samplesCostHalfTheClip(const QList<qint64>& keyFrames, const Clip& clip);

// Writes the GIF to job.outputPath and answers its size in bytes; its
// frames come from the store.
QCoro::Task<qint64> generateGifFromVideo(GifJob job, std::shared_ptr<FrameStore> frames);

// Picks the size and rate for the choice, writes the GIF into the folder
// and answers its path. A GIF over the budget is fitted again with the ratio
// it showed and made once more, from the frames already decoded; one still
// over is kept.
QCoro::Task<QString> makeGif(Clip clip, Choice choice, double aspect, QString folder);

} // namespace GifMaking

} // namespace tavlo
