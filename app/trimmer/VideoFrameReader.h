#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

namespace tavlo {

// What a video file is, as it is shown: the size after its rotation and
// pixel aspect ratio.
struct VideoInfo {
    qint64 durationMs = 0;
    QSize displaySize;
    int rotationDegrees = 0;
};

// Decodes the frames of one video file with FFmpeg, one reader per thread.
// Frames asked in rising time order decode forward from where the last one
// stopped; a jump back, or ahead past a key frame, seeks.
class VideoFrameReader {
public:
    // Throws GifFailure when the file cannot be opened or has no video stream.
    // The decoder uses this many threads of its own.
    explicit VideoFrameReader(const QString& path, int decodeThreads = 2);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader&) = delete;
    VideoFrameReader& operator=(const VideoFrameReader&) = delete;

    const VideoInfo& info() const;

    // The times (ms, rising) of the key frames the file's index lists, where
    // decoding can begin; empty when the file has no index or cannot be read.
    static QList<qint64> keyFrameTimes(const QString& path);

    // The times frames will be asked for next: frames shown at none of them
    // that no other frame refers to are skipped instead of decoded.
    void planTimes(QList<qint64> times);

    // The frame shown at this time, upright, scaled to fit within the bounds
    // without upscaling, in RGB888. Throws GifFailure when no frame decodes.
    QImage frameAt(qint64 timeMs, QSize bounds);

    // Reads the size and length only.
    static VideoInfo probe(const QString& path);

    // A picture of this size scaled to fit within the bounds (0: no limit on
    // that side), never upscaled.
    static QSize fitWithin(QSizeF size, QSize bounds);

    // A decoded frame made smaller with the scaler that decoding uses.
    static QImage scaledDown(const QImage& frame, QSize size);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tavlo
