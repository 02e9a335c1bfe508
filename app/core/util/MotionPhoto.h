#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavlo {

// Motion photos: a JPEG still with a short MP4 video appended after it, as
// Android cameras write them. The JPEG's XMP tells where the video starts,
// either as a container directory (GCamera:MotionPhoto with Item:Length) or,
// in the older form, as GCamera:MicroVideoOffset from the end of the file.
// Blocking: call it on a worker thread.
class MotionPhoto {
public:
    MotionPhoto() = delete;

    struct VideoRange {
        qint64 offset = 0;
        qint64 length = 0;
    };

    // Where the embedded video lies, or nothing when the file is not a motion
    // photo (no motion XMP, or an XMP that points at no MP4 data).
    static std::optional<VideoRange> findVideo(const QString& path);

    // Copies the video out into a new file in the directory and returns its
    // path; empty when it could not be written.
    static QString extractVideo(const QString& path, const VideoRange& range, const QString& directory);
};

} // namespace tavlo
