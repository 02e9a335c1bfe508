#pragma once

#include "trimmer/FrameExtraction.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <map>

namespace tavlo {

// The frames of one video decoded so far, kept by their time, so that the
// size probe, the GIF and a smaller GIF made again after it share one
// decoding of the clip, the costly part of making a GIF. Not thread-safe:
// one worker uses it at a time.
class FrameStore {
public:
    explicit FrameStore(QString videoPath);

    // Decodes, in one pass, the frames at these times that are not held yet
    // at least this large, and holds them.
    void hold(const QList<qint64>& times, QSize bounds);

    // The frames at these times fitted within the bounds, as extractFrames
    // answers them: held frames, scaled down when they are larger, and the
    // rest decoded and held.
    ExtractedFrames take(const QList<qint64>& times, QSize bounds);

private:
    struct Held {
        QImage image;
        // What it was decoded to fit within.
        QSize bounds;
    };
    bool holdsFor(qint64 time, QSize bounds) const;

    QString m_videoPath;
    std::map<qint64, Held> m_held;
};

} // namespace tavlo
