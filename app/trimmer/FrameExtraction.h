#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// The frames taken from a clip, in time order, with the time of each; a
// frame that could not be decoded is left out with its time.
struct ExtractedFrames {
    QList<QImage> frames;
    QList<qint64> timestamps;
};

struct FrameRequest {
    QString videoPath;
    int fps = 10;
    int width = 0;
    int height = 0;
    qint64 startMs = 0;
    qint64 endMs = 0;
    // These times instead of the clip's grid at fps.
    std::optional<QList<qint64>> times;
};

// Blocking: up to four readers decode side by side, each the runs of times
// that begin at one key frame. Throws GifFailure for a rate above 30.
ExtractedFrames extractFrames(const FrameRequest& request);

} // namespace tavlo
