#pragma once

#include "trimmer/GifSizeModel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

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
// end of the clip; 2.0 when none can be measured.
QCoro::Task<double> probeCompressionRatio(Clip clip, int width, int height, int quality);

// "<video name>_trimmed:<date>" with spaces as "_", and neither "/" nor
// control characters, so the name stays one file inside the folder.
QString outputFileName(const QString& videoPath, const QDateTime& now);

// Writes the GIF to job.outputPath and answers its size in bytes.
QCoro::Task<qint64> generateGifFromVideo(GifJob job);

// Picks the size and rate for the choice, writes the GIF into the folder
// and answers its path. A GIF over the budget is fitted again with the ratio
// it showed and made once more; one still over is kept.
QCoro::Task<QString> makeGif(Clip clip, Choice choice, double aspect, QString folder);

} // namespace GifMaking

} // namespace tavlo
