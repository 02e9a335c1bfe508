/*
 * Finds the still and the video of a picked photo. A ".pvt" live-photo bundle is a folder whose
 * entries are listed on a worker. Any other file is searched for an embedded motion-photo video,
 * which is then copied into the temporary directory. Any failure while extracting is logged and
 * leaves only the still.
 */
#include "core/util/MotionDetection.h"

#include "core/log/Logger.h"
#include "core/util/MotionPhoto.h"
#include "core/util/RunOnWorker.h"
#include "core/util/TemporaryDirectory.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace tavlo {

namespace {

bool isLivePhotoBundle(const QString& path)
{
    // Example: "a/b.pvt" gives "pvt"; a path with no dot compares the whole path.
    return path.mid(path.lastIndexOf('.') + 1) == QLatin1String("pvt");
}

// Blocking: the still and the video a live-photo bundle folder holds.
MotionDetection livePhotoBundleParts(const QString& bundle)
{
    MotionDetection detection {bundle, {}};
    const QFileInfoList entries
        = QDir(bundle).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Entries come sorted by name, so when several match, the last one wins.
    for (const QFileInfo& entry : entries) {
        const QString lower = entry.filePath().toLower();
        if (lower.endsWith(".heic") || lower.endsWith(".heif") || lower.endsWith(".jpeg")
            || lower.endsWith(".jpg"))
            detection.stillPath = entry.filePath();
        else if (lower.contains(".mov") && !lower.contains("metadata"))
            detection.videoPath = entry.filePath();
    }
    return detection;
}

} // namespace

QCoro::Task<MotionDetection> MotionDetection::detect(QString path)
{
    if (isLivePhotoBundle(path))
        co_return co_await runOnWorker(&livePhotoBundleParts, path);

    const QString temporary = TemporaryDirectory::path();
    try {
        const auto video = co_await runOnWorker(&MotionPhoto::findVideo, path);
        logger().debug(QStringLiteral("isMotionPhoto ") + (video ? "true" : "false"));
        if (!video)
            co_return MotionDetection {path, {}};
        const QString videoPath = co_await runOnWorker(&MotionPhoto::extractVideo, path, *video, temporary);
        logger().debug(
            QStringLiteral("VideoIndex offset %1, length %2").arg(video->offset).arg(video->length));
        // An empty path from extractVideo becomes an exception, so the catch below logs it.
        if (videoPath.isEmpty())
            throw std::runtime_error("the embedded video could not be written");
        co_return MotionDetection {path, videoPath};
    } catch (...) {
        logger().warning(QStringLiteral("detectMotionImage error"), std::current_exception());
    }
    // Reached only after a caught failure.
    co_return MotionDetection {path, {}};
}

QCoro::Task<QString> MotionDetection::stillOf(QString path)
{
    if (!isLivePhotoBundle(path))
        co_return path;
    const MotionDetection parts = co_await runOnWorker(&livePhotoBundleParts, path);
    co_return parts.stillPath;
}

} // namespace tavlo
