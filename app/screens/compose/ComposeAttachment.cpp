/*
 * Holds the one file a post carries and turns picked, dropped, live or made media into it. Every
 * route ends in setPhoto, which clears the known size and starts measure on a worker, so sizeText
 * fills in only once the byte count arrives. Slow work such as motion detection, compressing,
 * stitching and copying GIFs runs in coroutines started by detach. Each coroutine holds a QPointer
 * to this and stops at the first resume after the object is gone, so no member is touched after
 * deletion. A failed step alerts through the shared ComposeNotices and leaves the attached photo
 * as it was.
 */
#include "screens/compose/ComposeAttachment.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/ExportedGif.h"
#include "core/util/MediaFiles.h"
#include "core/util/MotionDetection.h"
#include "core/util/PhotoPreparation.h"
#include "core/util/RunOnWorker.h"
#include "logic/compose/GifSizeCheck.h"
#include "shell/router/MainRouter.h"
#include "shell/router/TrimmerRoute.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace tavlo {
namespace {

// Divides by 1024 twice and keeps two decimals, so 1310720 bytes gives "1.25".
QString mebibytesText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024 / 1024, 'f', 2);
}

// Blocking: the file's size in bytes, 0 for a file that is not there.
qint64 sizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

// Blocking.
void removeExportedGif(const QString& path)
{
    // The existence check keeps a file that is already gone from being logged as a failed delete.
    if (QFile::exists(path) && !QFile::remove(path))
        logger().warning(QStringLiteral("Could not delete the exported GIF"));
}

// Blocking: the GIF copied into the folder as <milliseconds>.gif, empty when
// the copy failed; the exported file is deleted either way.
QString copyIntoFolder(const QString& path, const QString& folder, qint64 milliseconds)
{
    // Creates the folder first, so the copy can succeed on a first use. The result is not checked;
    // a failure shows up as a failed copy.
    QDir().mkpath(folder);
    // The name is the millisecond count, so 42 gives "42.gif". QFile::copy does not overwrite an
    // existing file, so a name already taken makes the copy fail.
    const QString copy = QDir(folder).filePath(QString::number(milliseconds) + QStringLiteral(".gif"));
    const bool copied = QFile::copy(path, copy);
    // The delete comes before the result is used, so the exported file is removed whether or not
    // the copy worked.
    removeExportedGif(path);
    return copied ? copy : QString();
}

} // namespace

ComposeAttachment::ComposeAttachment(ComposeNotices& notices, Services services, QObject* parent)
    : QObject(parent)
    , m_notices(notices)
    , m_services(std::move(services))
{
}

bool ComposeAttachment::isGif() const
{
    // The check ignores case, so "a.GIF" counts as a GIF.
    return m_photoPath && m_photoPath->endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
}

QString ComposeAttachment::sizeText() const
{
    // Stays empty between setPhoto and the end of measure; sizeChanged fires again when the byte
    // count is stored.
    if (!m_photoPath || !m_photoBytes)
        return {};
    const QString size = mebibytesText(*m_photoBytes);
    return isGif() ? AppTexts::composeGifSize(size) : AppTexts::composePhotoSize(size);
}

void ComposeAttachment::setPhoto(std::optional<QString> path)
{
    // An empty path is treated as no photo, so a draft with an empty path attaches nothing.
    if (path && path->isEmpty())
        path.reset();
    // Setting the same path again, or none over none, emits nothing and does not measure again.
    if (m_photoPath == path)
        return;
    m_photoPath = std::move(path);
    // The old byte count is dropped before the signals, so sizeText is empty for the new file
    // until it is measured.
    m_photoBytes.reset();
    emit photoChanged();
    emit sizeChanged();
    if (m_photoPath)
        detach(measure(*m_photoPath));
}

QCoro::Task<> ComposeAttachment::measure(QString path)
{
    QPointer<ComposeAttachment> self(this);
    const qint64 bytes = co_await runOnWorker(&sizeOf, path);
    // Drops a stale result: if A is attached, then B before A's size arrives, A's size is never
    // shown as B's.
    if (!self || m_photoPath != path)
        co_return;
    m_photoBytes = bytes;
    emit sizeChanged();
}

void ComposeAttachment::imagesPicked(const QList<QUrl>& files)
{
    QStringList paths;
    for (const QUrl& file : files) {
        // URLs that are not local files are skipped; if none remain, prepareImages returns without
        // doing anything.
        if (file.isLocalFile())
            paths.append(file.toLocalFile());
    }
    handleImages(paths);
}

void ComposeAttachment::videoPicked(const QUrl& file)
{
    if (file.isLocalFile())
        handleVideo(file.toLocalFile());
}

void ComposeAttachment::handleImages(const QStringList& paths)
{
    // If the task ends in a Failure, the loading notice is hidden so it does not stay on screen.
    detach(prepareImages(paths), this, [this](const Failure&) { m_notices.hideLoading(); });
}

QCoro::Task<> ComposeAttachment::prepareImages(QStringList paths)
{
    if (paths.isEmpty())
        co_return;
    // Exactly one path is prepared on its own; two or more are merged into one long image.
    if (paths.size() == 1)
        co_await prepareOne(paths.first());
    else
        co_await stitch(paths);
}

QCoro::Task<> ComposeAttachment::prepareOne(QString path)
{
    QPointer<ComposeAttachment> self(this);
    // The detection yields a still and, for a live or motion photo, a video path; an empty video
    // path means a plain photo.
    const MotionDetection detected = co_await MotionDetection::detect(path);
    if (!self)
        co_return;
    const std::optional<QString> prepared
        = co_await prepareImage(detected.stillPath, PhotoPreparation::uploadBudget);
    if (!self || !prepared)
        co_return;
    setPhoto(*prepared);
    // The still is attached first, so choosing Use still photo needs no further work; Convert to
    // GIF sends the video to the GIF maker.
    if (!detected.videoPath.isEmpty())
        offerGifOfLivePhoto(detected.videoPath);
}

void ComposeAttachment::offerGifOfLivePhoto(const QString& videoPath)
{
    m_notices.alert(AppTexts::composeLivePhoto(), AppTexts::composeLivePhotoMessage(),
        {{AppTexts::composeConvertToGif(), AlertButtonType::Primary,
             [this, videoPath] { handleVideo(videoPath); }},
            {AppTexts::composeUseStillPhoto(), AlertButtonType::Normal, {}}});
}

QCoro::Task<> ComposeAttachment::stitch(QStringList paths)
{
    QPointer<ComposeAttachment> self(this);
    m_notices.showLoading(AppTexts::composeBuildingLongImage());
    // Captures copies of the paths, folder and host, so the merge reads no member of this while it
    // runs.
    const auto merge = [paths, folder = m_services.draftImagesFolder, host = m_services.host] {
        return PhotoPreparation::compositeImages(paths, folder, host);
    };
    const Outcome<QString> merged = co_await checkpointAsync(merge);
    if (!self)
        co_return;
    // Hidden before the outcome is checked, so success and failure both take the notice down.
    m_notices.hideLoading();
    if (!merged) {
        logger().error(QStringLiteral("compositeImages failed: ") + merged.failure().detail);
        m_notices.alert(AppTexts::composeLongImageFailed(), AppTexts::composeMergeFailed(),
            {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
        co_return;
    }
    // The merged image is attached as it is, without going through prepareImage.
    setPhoto(merged.value());
}

QCoro::Task<std::optional<QString>> ComposeAttachment::prepareImage(QString path, double byteBudget)
{
    QPointer<ComposeAttachment> self(this);
    m_notices.showLoading(AppTexts::composeCompressing());
    const auto compress = [path, byteBudget, folder = m_services.draftImagesFolder, host = m_services.host] {
        return PhotoPreparation::compressImage(path, folder, byteBudget, host);
    };
    const Outcome<QString> prepared = co_await checkpointAsync(compress);
    // Returns none when the object is gone, so callers attach nothing, just as after a failure.
    if (!self)
        co_return std::nullopt;
    m_notices.hideLoading();
    if (!prepared) {
        logger().error(QStringLiteral("prepareImage failed: ") + prepared.failure().detail);
        m_notices.alert(AppTexts::composeCantAddPhoto(), AppTexts::composeCantAddPhotoMessage(),
            {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
        co_return std::nullopt;
    }
    co_return prepared.value();
}

void ComposeAttachment::handleVideo(const QString& path)
{
    // Without a router a video is refused with only a log line; the user is not told.
    if (!m_services.router) {
        logger().warning(QStringLiteral("No router to open the GIF maker with"));
        return;
    }
    logger().debug(QStringLiteral("showGIFEditor"));
    // The callback gets no value when the maker is left without a GIF; gifMakerLeft fires in both
    // cases.
    m_services.router->pushForResult<ExportedGif>(
        trimmerLocation(path), {}, this, [this](const std::optional<ExportedGif>& gif) {
            emit gifMakerLeft();
            if (gif)
                detach(receiveGif(gif->path));
        });
}

void ComposeAttachment::consumeMediaFiles(const QList<DroppedMedia>& media)
{
    // Images take precedence: if any item is an image, all videos in the list are ignored.
    QStringList images;
    for (const DroppedMedia& item : media) {
        if (item.kind == DroppedMedia::Kind::Image)
            images.append(item.path);
    }
    if (!images.isEmpty()) {
        logger().debug(QStringLiteral("consumeMediaFiles images %1").arg(images.size()));
        handleImages(images);
        return;
    }
    // With no images, only the first video is used; the rest are ignored.
    for (const DroppedMedia& item : media) {
        if (item.kind == DroppedMedia::Kind::Video) {
            logger().debug(QStringLiteral("consumeMediaFiles video"));
            handleVideo(item.path);
            return;
        }
    }
}

QCoro::Task<> ComposeAttachment::receiveGif(QString path)
{
    QPointer<ComposeAttachment> self(this);
    const qint64 bytes = co_await runOnWorker(&sizeOf, path);
    // Even when the object is gone, the maker's file is deleted so it does not stay behind.
    if (!self) {
        co_await runOnWorker(&removeExportedGif, path);
        co_return;
    }
    logger().debug(QStringLiteral("gif file size %1").arg(bytes));
    // A GIF within the limit is adopted at once. A larger one asks first: Use anyway adopts it,
    // and Cancel deletes the exported file on a worker.
    if (GifSizeCheck::verdict(bytes) == GifSizeCheck::Verdict::Fits) {
        co_await adoptGif(path);
        co_return;
    }
    m_notices.alert(AppTexts::composeGifTooLarge(), GifSizeCheck::message(bytes),
        {{AppTexts::composeUseAnyway(), AlertButtonType::Primary, [this, path] { detach(adoptGif(path)); }},
            {AppTexts::commonCancel(), AlertButtonType::Normal,
                [path] { detach(runOnWorker(&removeExportedGif, path)); }}});
}

QCoro::Task<> ComposeAttachment::adoptGif(QString path)
{
    QPointer<ComposeAttachment> self(this);
    // The time is read on the calling thread before the worker starts and becomes the copy's file
    // name.
    const QString copy = co_await runOnWorker(
        &copyIntoFolder, path, m_services.draftImagesFolder, QDateTime::currentMSecsSinceEpoch());
    if (!self)
        co_return;
    // An empty path means the copy failed; copyIntoFolder has already deleted the exported file.
    if (copy.isEmpty()) {
        logger().error(QStringLiteral("Could not copy the GIF into the draft images folder"));
        m_notices.alert(AppTexts::composeCantAddPhoto(), AppTexts::composeCantAddPhotoMessage(),
            {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
        co_return;
    }
    setPhoto(copy);
}

void ComposeAttachment::showSizeInfo()
{
    if (!m_photoPath)
        return;
    // A GIF gets only OK, because compressing further is offered for photos only.
    if (isGif()) {
        m_notices.alert(sizeText(), AppTexts::composeGifSizeMessage(),
            {{AppTexts::commonOk(), AlertButtonType::Normal, {}}});
        return;
    }
    m_notices.alert(sizeText(), AppTexts::composePhotoSizeMessage(),
        {{AppTexts::composeCompressFurther(), AlertButtonType::Primary,
             [this] {
                 // If the task ends in a Failure, the loading notice is hidden so it does not stay
                 // on screen.
                 detach(compressFurther(), this, [this](const Failure&) { m_notices.hideLoading(); });
             }},
            {AppTexts::commonBack(), AlertButtonType::Normal, {}}});
}

QCoro::Task<> ComposeAttachment::compressFurther()
{
    if (!m_photoPath)
        co_return;
    QPointer<ComposeAttachment> self(this);
    // The path is copied before the first await, so a later setPhoto does not change which file
    // gets compressed.
    const QString current = *m_photoPath;
    const qint64 bytes = co_await runOnWorker(&sizeOf, current);
    if (!self)
        co_return;
    // The budget is 80% of the current size, so a 2,000,000-byte file must come out at 1,600,000
    // bytes or less.
    const std::optional<QString> smaller = co_await prepareImage(current, 0.8 * double(bytes));
    if (self && smaller)
        setPhoto(*smaller);
}

void ComposeAttachment::saveToDownloads()
{
    if (m_photoPath)
        detach(save(*m_photoPath));
}

QCoro::Task<> ComposeAttachment::save(QString path)
{
    QPointer<ComposeAttachment> self(this);
    // The outcome is only reported as a toast; the attachment does not change.
    const SaveResult saved = co_await MediaFiles::saveMediaFile(path);
    if (!self)
        co_return;
    if (saved.success)
        m_notices.toast(AppTexts::composeSavedToAlbum(), SnackBarContentType::Success);
    else
        m_notices.toast(AppTexts::commonSaveFailed(), SnackBarContentType::Error);
}

void ComposeAttachment::remove()
{
    // Only detaches: setPhoto deletes no file.
    setPhoto(std::nullopt);
}

} // namespace tavlo
