#pragma once

#include "core/util/DroppedMedia.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavlo {

// Width and height of an image, and whether it moves.
struct ImageInfo {
    int width = 0;
    int height = 0;
    bool animated = false;

    bool operator==(const ImageInfo&) const = default;
};

// A photo as picked: the still image, and the video of a live or motion
// photo (empty when there is none).
struct MotionDetection {
    QString stillPath;
    QString videoPath;
};

// The outcome of saving media: on failure, the error's text for the log.
struct SaveResult {
    bool success = false;
    QString error;
};

// Photo preparation, media files and photo links shared by the screens.
class CommonUtil {
public:
    CommonUtil() = delete;

    // The upload budget of one photo.
    static constexpr double uploadBudget = 4194304;
    // The tallest image the service takes.
    static constexpr int maxCompositeHeight = 8192;
    // The widest merged image, which bounds the canvas's memory.
    static constexpr int maxCompositeWidth = 8192;

    // A copy of the photo in the output folder that fits the byte budget:
    // formats other than JPEG, PNG and GIF are converted to JPEG first (HEIC
    // and camera RAW included, the host's converter as the last resort); a
    // file over the budget is scaled down and re-encoded as JPEG (quality 85),
    // up to four times. Throws AppError when the photo cannot be read or
    // written.
    static QCoro::Task<QString> compressImage(QString sourcePath, QString outputDirectory, double byteBudget);

    // One tall JPEG in the output folder that stacks the photos top to bottom
    // at a common width, within the upload budget and never taller or wider
    // than 8,192 pixels. The still of a live or motion photo stands for it. Throws
    // AppError for an empty list or when no photo can be read.
    static QCoro::Task<QString> compositeImages(QStringList paths, QString outputDirectory);

    // The still and, for a live-photo bundle (".pvt" folder) or a motion
    // photo, its video, extracted into the temporary folder.
    static QCoro::Task<MotionDetection> detectMotionImage(QString path);

    // Size and animation of encoded image bytes from their header; nothing
    // when no decoder knows them.
    static QCoro::Task<std::optional<ImageInfo>> readImageInfo(QByteArray bytes);

    // The upright pixels of an image file. Throws when it cannot be decoded.
    static QCoro::Task<QImage> getDecodedImage(QString path);

    // Copies the file into the Downloads folder under its own name.
    static QCoro::Task<SaveResult> saveMediaFile(QString path);
    // Writes the bytes into the Downloads folder under the given name (only
    // its last path component is used). Neither ever replaces a file: a taken
    // name gets " (1)", " (2)", ... before its extension.
    static QCoro::Task<SaveResult> saveMediaBytes(QByteArray bytes, QString fileName);

    // The photos and videos among dropped or opened files, judged by file
    // extension, in their original order; other files are left out.
    static QList<DroppedMedia> classifyDroppedMedia(const QStringList& paths);

    // The full-size photo behind a resized copy: the service appends "@" and
    // size options to the file name ("abc.jpg@100w_1l.jpg"). Other links come
    // back unchanged.
    static QString originalImageUrl(const QString& photoUrl);
};

} // namespace tavlo
