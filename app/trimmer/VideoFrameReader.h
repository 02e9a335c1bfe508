#pragma once

#include <QImage>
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
// stopped; a jump back or far ahead seeks.
class VideoFrameReader {
public:
    // Throws GifFailure when the file cannot be opened or has no video stream.
    explicit VideoFrameReader(const QString& path);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader&) = delete;
    VideoFrameReader& operator=(const VideoFrameReader&) = delete;

    const VideoInfo& info() const;

    // The frame shown at this time, upright, scaled to fit within the bounds
    // without upscaling, in RGB888. Throws GifFailure when no frame decodes.
    QImage frameAt(qint64 timeMs, QSize bounds);

    // Reads the size and length only.
    static VideoInfo probe(const QString& path);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tavlo
