/*
 * Image and media helpers written as coroutines that push file work onto QtConcurrent workers and
 * await it. compressImage() first turns unknown formats into JPEG, falling back to the host
 * converter. It then either copies a file already within the byte budget or re-encodes it at
 * shrinking sizes. compositeImages() compresses several photos with a share of the budget each,
 * stacks them on one white canvas laid out by CompositeLayout, and compresses the result. Saving
 * to Downloads creates a new, never-overwriting file name on a worker, and each operation's
 * temporary files are removed by IntermediateFiles when it ends.
 */
#include "core/util/CommonUtil.h"

#include "core/channels/HostChannelClient.h"
#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/CompositeLayout.h"
#include "common/ImageFileDecoder.h"
#include "core/util/MotionPhoto.h"
#include "core/util/TemporaryDirectory.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tavlo {

namespace {

// JPEG quality for turning a file of another format into JPEG before any sizing.
constexpr int conversionQuality = 95;
// Quality of every downscaling attempt in compressImage().
constexpr int compressionQuality = 85;
// Number of downscaled encodes before compressImage() gives up and returns the last one, which is
// still over the budget.
constexpr int compressionAttempts = 4;

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

[[noreturn]] void throwAppError(const QString& text)
{
    // The text becomes a runtime_error, which AppError carries as its cause.
    throw AppError(std::make_exception_ptr(std::runtime_error(text.toStdString())));
}

bool hasKnownExtension(const QString& path)
{
    const QString lower = path.toLower();
    // Only these extensions skip conversion in compressImage(); the test looks at the name, not
    // the content.
    return lower.endsWith(".jpeg") || lower.endsWith(".jpg") || lower.endsWith(".png")
        || lower.endsWith(".gif");
}

// The header size of an image file on a worker; nothing when unreadable.
QCoro::Task<std::optional<QSize>> headerSize(QString path)
{
    QFuture<QSize> reading = QtConcurrent::run([path] { return ImageFileDecoder::readSize(path); });
    const QSize size = co_await reading;
    // A zero or negative side counts as unreadable.
    if (size.width() > 0 && size.height() > 0)
        co_return size;
    co_return std::nullopt;
}

// The size an encode with minimum width and height ends up with: scaled
// down (never up) just enough that both sides stay at or above them.
QSize encodedSize(QSize source, QSize minimum)
{
    // Example: a 4000x3000 source with a minimum of 1000x1000 gives max(0.25, 0.333) = 0.333, so
    // 1333x1000. A minimum larger than the source keeps scale 1.
    const double scale = std::min(
        1.0, std::max(double(minimum.width()) / source.width(), double(minimum.height()) / source.height()));
    return {std::max(1, int(std::lround(source.width() * scale))),
        std::max(1, int(std::lround(source.height() * scale)))};
}

// Writes the image as a new JPEG file; JPEG has no transparency, so
// transparent parts go onto white. The size written, or -1.
qint64 writeJpeg(QImage image, const QString& target, int quality)
{
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = std::move(flat);
    }
    QFile file(target);
    // NewOnly fails if the target exists, so an existing file is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return -1;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        // A partly written file is removed so that no broken JPEG is left behind.
        file.remove();
        return -1;
    }
    // The size of the finished file; a positive result tells callers the encode worked.
    return file.size();
}

// Runs on a worker: decodes the file upright (EXIF orientation applied,
// metadata dropped) at the size the minimum asks for and writes it as JPEG.
qint64 encodeFileAsJpeg(const QString& source, const QString& target, int quality, QSize minimum)
{
    const QSize size = ImageFileDecoder::readSize(source);
    // An unreadable header stops the work before any decoding.
    if (!size.isValid())
        return -1;
    const QImage image = ImageFileDecoder::decode(source, encodedSize(size, minimum));
    return image.isNull() ? -1 : writeJpeg(image, target, quality);
}

// The host's converter as the last resort; the PNG's path, or empty.
QCoro::Task<QString> convertOnHost(QString sourcePath, QString temporary)
{
    // A fresh UUID name keeps conversions that run in parallel from colliding.
    const QString output = QDir(temporary).filePath("native-converted-" + newUuid() + ".png");
    bool converted = false;
    try {
        HostChannelClient* host = HostChannelClient::instance();
        // Thrown so that a missing host is logged the same way as a failed conversion.
        if (!host)
            throw std::runtime_error("no host channels");
        converted = co_await host->convertToImage(sourcePath, output);
    } catch (...) {
        logger().warning(QStringLiteral("Native image conversion failed"), std::current_exception());
    }
    // A missing or empty output counts as a failure even if the host reported success.
    if (converted && QFileInfo(output).size() > 0) {
        logger().debug(QStringLiteral("Native converter: %1 -> %2").arg(sourcePath, output));
        co_return output;
    }
    co_return QString();
}

// Writes one saved file: the content goes into a file that is created new.
using ContentWriter = std::function<bool(QFile& target, QString& error)>;

// Keeps only a harmless last path component of a name that may come from
// outside.
QString safeFileName(const QString& name)
{
    // Everything up to the last slash or backslash is cut, so no directory part reaches the path.
    // With neither present, lastIndexOf gives -1 and mid(0) keeps the whole name.
    QString base = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    base.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    base = base.trimmed();
    // A name reduced to nothing, or to a dot entry, is replaced by "media".
    if (base.isEmpty() || base == "." || base == "..")
        return QStringLiteral("media");
    return base;
}

// "photo.jpg", then "photo (1).jpg", "photo (2).jpg", ...; a name without
// an extension (or only a leading dot) gets the number at its end.
QString numberedName(const QString& name, int number)
{
    if (number == 0)
        return name;
    // dot > 0 makes ".profile" count as having no extension. With number 2 it becomes ".profile
    // (2)", while "photo.jpg" becomes "photo (2).jpg".
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(extension);
}

// Runs on a worker: creates the first free name in the folder exclusively
// (never replacing a file, even one that appears meanwhile) and fills it.
SaveResult saveExclusively(const QString& directory, const QString& name, const ContentWriter& write)
{
    constexpr int maxNumber = 10000;
    if (!QDir().mkpath(directory))
        return {false, QStringLiteral("Cannot create %1").arg(directory)};
    const QString safeName = safeFileName(name);
    for (int number = 0; number < maxNumber; ++number) {
        QFile target(QDir(directory).filePath(numberedName(safeName, number)));
        // With NewOnly, creation and the existence check are one step, so a file that appears
        // between tries is skipped, not replaced.
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a name that is taken moves on to the next number; any other open error ends the
            // save.
            if (target.exists())
                continue;
            return {false, target.errorString()};
        }
        QString error;
        if (!write(target, error)) {
            // A failed write removes the partial file this call created.
            target.remove();
            return {false, error};
        }
        return {true, {}};
    }
    // Reached only when the numbers 0 through 9999 all give names that are taken.
    return {false, QStringLiteral("No free name for %1 in %2").arg(safeName, directory)};
}

QCoro::Task<SaveResult> saveToDownloads(QString name, ContentWriter write)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    SaveResult result;
    // writableLocation() gives an empty string when the platform has no such folder.
    if (downloads.isEmpty()) {
        result = {false, QStringLiteral("There is no Downloads folder")};
    } else {
        // The writer runs on the worker too, so the source file in saveMediaFile() is also read
        // there.
        QFuture<SaveResult> saving = QtConcurrent::run(saveExclusively, downloads, name, write);
        result = co_await saving;
    }
    if (!result.success)
        logger().error(QStringLiteral("saveToDownloads error: ") + result.error);
    co_return result;
}

bool isLivePhotoBundle(const QString& path)
{
    // Compares the text after the last dot exactly and case-sensitively; a path without a dot
    // compares the whole path.
    return path.mid(path.lastIndexOf('.') + 1) == QLatin1String("pvt");
}

MotionDetection liveBundleParts(const QString& bundle)
{
    // Starts with the bundle itself as the still and no video, so a bundle with no matching
    // entries gives the bundle path.
    MotionDetection detection {bundle, {}};
    const QFileInfoList entries
        = QDir(bundle).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Entries come in name order, so when several match, the last one by name wins.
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

std::optional<ImageInfo> imageInfoOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // canRead() recognises a format from the buffered bytes before the size is asked for.
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    // A single-frame GIF is a still image.
    return ImageInfo {size.width(), size.height(), reader.imageCount() > 1};
}

// The temporary files of one operation, removed when it ends however it ends.
class IntermediateFiles {
public:
    IntermediateFiles() = default;
    IntermediateFiles(const IntermediateFiles&) = delete;
    IntermediateFiles& operator=(const IntermediateFiles&) = delete;
    ~IntermediateFiles()
    {
        // Failed removals are ignored.
        for (const QString& path : std::as_const(m_paths))
            QFile::remove(path);
    }

    void add(const QString& path) { m_paths << path; }

private:
    QStringList m_paths;
};

// The still a composite takes. A motion photo's still is the file itself, so
// its video is not extracted only to be left behind in the temporary folder.
QCoro::Task<QString> stillImageOf(QString path)
{
    // A plain file, a motion photo included, is its own still.
    if (!isLivePhotoBundle(path))
        co_return path;
    QFuture<MotionDetection> listing = QtConcurrent::run(liveBundleParts, path);
    const MotionDetection parts = co_await listing;
    // Empty when the bundle holds no still image.
    co_return parts.stillPath;
}

QString lowerExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A path without a dot has no extension.
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

} // namespace

// Returns a file in outputDirectory of at most byteBudget bytes when it can, else the last
// attempt. Throws AppError when no conversion or encode succeeds.
QCoro::Task<QString> CommonUtil::compressImage(QString sourcePath, QString outputDirectory, double byteBudget)
{
    const QString temporary = TemporaryDirectory::path();
    QDir().mkpath(outputDirectory);

    IntermediateFiles intermediates;
    QString working = sourcePath;
    // These dimensions are used only if the header cannot be read.
    QSize dimensions(1000, 1000);
    if (const auto size = co_await headerSize(working))
        dimensions = *size;
    else
        logger().error(QStringLiteral("header dimension fallback failed: ") + sourcePath);

    // Formats other than JPEG, PNG and GIF are first re-encoded as JPEG. Passing the dimensions as
    // the minimum keeps the source's full size.
    if (!hasKnownExtension(sourcePath)) {
        const QString converted = QDir(temporary).filePath("compressed-" + newUuid() + ".jpg");
        QFuture<qint64> converting
            = QtConcurrent::run(encodeFileAsJpeg, sourcePath, converted, conversionQuality, dimensions);
        const qint64 convertedSize = co_await converting;
        if (convertedSize > 0) {
            logger().debug(QStringLiteral("Image type converted: %1 -> %2").arg(sourcePath, converted));
            working = converted;
        } else {
            logger().warning(
                QStringLiteral("Image compression could not convert %1; trying the host").arg(sourcePath));
            working = co_await convertOnHost(sourcePath, temporary);
            if (working.isEmpty())
                throwAppError(AppTexts::errorCompressUnsupportedFormat());
        }
        // The converted file is removed when this call ends, whether it returns or throws.
        intermediates.add(working);
        // Dimensions are read again from the converted file, which the size checks and downscaling
        // below work on.
        if (const auto size = co_await headerSize(working))
            dimensions = *size;
        else
            logger().error(QStringLiteral("getDecodedImage after native conversion error: ") + working);
    }

    const qint64 size = QFileInfo(working).size();
    // A file already within the budget is copied unchanged under a "prepared-" name in
    // outputDirectory.
    if (double(size) <= byteBudget) {
        const QString prepared
            = QDir(outputDirectory).filePath("prepared-" + newUuid() + "-" + QFileInfo(working).fileName());
        QFuture<bool> copying
            = QtConcurrent::run([working, prepared] { return QFile::copy(working, prepared); });
        const bool copied = co_await copying;
        if (!copied)
            throwAppError(AppTexts::errorCompressFailed());
        co_return prepared;
    }

    logger().info(QStringLiteral("%1 is %2 bytes, over the threshold of %3 bytes")
                      .arg(working)
                      .arg(size)
                      .arg(qint64(byteBudget)));
    logger().debug(QStringLiteral("width %1, height %2").arg(dimensions.width()).arg(dimensions.height()));
    // Encoded size grows roughly with the pixel count, so each side is scaled by the square root
    // of the byte ratio; the first guess is 20% larger. Example: 4,000,000 bytes against a budget
    // of 1,000,000 gives sqrt(0.25) * 1.2 = 0.6.
    double scale = std::min(1.0, std::sqrt(byteBudget / double(size)) * 1.2);
    qint64 previousSize = size;
    QString output;
    for (int attempt = 0; attempt < compressionAttempts; ++attempt) {
        // Both sides are rounded down, to at least 1 pixel.
        const QSize target(std::max(1, int(std::floor(dimensions.width() * scale))),
            std::max(1, int(std::floor(dimensions.height() * scale))));
        // Only the last attempt is kept.
        if (!output.isEmpty())
            QFile::remove(output);
        output = QDir(outputDirectory).filePath("compressed-" + newUuid() + ".jpg");
        QFuture<qint64> encoding
            = QtConcurrent::run(encodeFileAsJpeg, working, output, compressionQuality, target);
        const qint64 newSize = co_await encoding;
        // A failed encode aborts the whole compression with AppError.
        if (newSize < 0)
            throwAppError(AppTexts::errorCompressFailed());
        logger().debug(QStringLiteral("quality %1, %2x%3: %4 -> %5 bytes")
                           .arg(compressionQuality)
                           .arg(target.width())
                           .arg(target.height())
                           .arg(previousSize)
                           .arg(newSize));
        if (double(newSize) <= byteBudget)
            co_return output;
        previousSize = newSize;
        // The next scale aims again by the square root of the remaining overshoot, 5% short.
        // Example: 1,500,000 bytes against 1,000,000 turns 0.6 into 0.6 * 0.8165 * 0.95, about
        // 0.465.
        scale *= std::sqrt(byteBudget / double(newSize)) * 0.95;
    }
    logger().warning(QStringLiteral("%1 could not be brought under %2 bytes after %3 downscales")
                         .arg(sourcePath)
                         .arg(qint64(byteBudget))
                         .arg(compressionAttempts));
    // The last encode is returned even though it is still over the budget; only the warning above
    // tells of it.
    co_return output;
}

QCoro::Task<QString> CommonUtil::compositeImages(QStringList paths, QString outputDirectory)
{
    // An empty selection throws before anything runs.
    if (paths.isEmpty()) {
        throwAppError(AppTexts::errorMergeEmptySelection());
    }
    // A single path is compressed as given; it is not first resolved to a bundle's still.
    if (paths.size() == 1)
        co_return co_await compressImage(paths.first(), outputDirectory, uploadBudget);

    logger().debug(QStringLiteral("compositeImages ") + paths.join(QStringLiteral(", ")));
    const QString temporary = TemporaryDirectory::path();
    QStringList stills;
    // Bundle stills are looked up one after another, in selection order.
    for (const QString& path : std::as_const(paths))
        stills << co_await stillImageOf(path);

    // Each photo is compressed on its own worker at the same time; every task
    // is awaited before a failure is passed on.
    const double budgetPerImage = uploadBudget / double(stills.size());
    std::vector<QCoro::Task<QString>> compressions;
    for (const QString& still : std::as_const(stills))
        compressions.push_back(compressImage(still, temporary, budgetPerImage));
    IntermediateFiles intermediates;
    QStringList compressed;
    std::exception_ptr failure;
    for (auto& compression : compressions) {
        try {
            compressed << co_await std::move(compression);
            // Successful outputs are registered even when another task fails, so they are removed
            // when the failure is rethrown.
            intermediates.add(compressed.last());
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);

    QStringList readable;
    QList<QSize> sizes;
    // Compressed files whose header cannot be read are left out of the layout.
    for (const QString& path : std::as_const(compressed)) {
        if (const auto size = co_await headerSize(path)) {
            readable << path;
            sizes << *size;
        }
    }
    // If none can be read, only the first input is compressed and returned.
    if (readable.isEmpty())
        co_return co_await compressImage(paths.first(), outputDirectory, uploadBudget);

    const CompositeLayout layout = CompositeLayout::fit(sizes, QSize(maxCompositeWidth, maxCompositeHeight));
    QList<QFuture<QImage>> resized;
    for (qsizetype i = 0; i < readable.size(); ++i) {
        // Each part is decoded at the layout's common width and its own height.
        const QSize size(layout.width, layout.heights[i]);
        resized << QtConcurrent::run(
            [path = readable[i], size] { return ImageFileDecoder::decode(path, size); });
    }
    QList<QImage> parts;
    for (auto& future : resized)
        parts << co_await future;

    const QString merged = QDir(temporary).filePath("merged-" + newUuid() + ".jpg");
    intermediates.add(merged);
    // The layout and the decoded parts are captured by value for the worker.
    QFuture<qint64> merging = QtConcurrent::run([layout, parts, merged] {
        QImage canvas(layout.width, layout.totalHeight(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        int y = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // A part that did not decode leaves its place blank.
            if (!parts[i].isNull())
                painter.drawImage(0, y, parts[i]);
            y += layout.heights[i];
        }
        painter.end();
        // A quality of -1 leaves the JPEG writer at its default quality.
        return writeJpeg(canvas, merged, -1);
    });
    const qint64 mergedSize = co_await merging;
    if (mergedSize < 0)
        throwAppError(AppTexts::errorCompressFailed());
    // The merged image is fitted to the whole upload budget like a single photo; the merged file
    // is removed when this call ends.
    co_return co_await compressImage(merged, outputDirectory, uploadBudget);
}

QCoro::Task<MotionDetection> CommonUtil::detectMotionImage(QString path)
{
    // A bundle is only listed; its parts are not copied.
    if (isLivePhotoBundle(path)) {
        QFuture<MotionDetection> listing = QtConcurrent::run(liveBundleParts, path);
        co_return co_await listing;
    }

    const QString temporary = TemporaryDirectory::path();
    try {
        QFuture<std::optional<MotionPhoto::VideoRange>> finding
            = QtConcurrent::run(MotionPhoto::findVideo, path);
        const auto video = co_await finding;
        logger().debug(QStringLiteral("isMotionPhoto ") + (video ? "true" : "false"));
        // Not a motion photo: the path is the still and there is no video.
        if (!video)
            co_return MotionDetection {path, {}};
        // The video is written into the temporary directory and is not removed by this call.
        QFuture<QString> extracting = QtConcurrent::run(MotionPhoto::extractVideo, path, *video, temporary);
        const QString videoPath = co_await extracting;
        logger().debug(
            QStringLiteral("VideoIndex offset %1, length %2").arg(video->offset).arg(video->length));
        // Thrown so that an empty result is logged like any other failure.
        if (videoPath.isEmpty())
            throw std::runtime_error("the embedded video could not be written");
        co_return MotionDetection {path, videoPath};
    } catch (...) {
        // Any failure is logged and the file is treated as a plain still.
        logger().warning(QStringLiteral("detectMotionImage error"), std::current_exception());
    }
    co_return MotionDetection {path, {}};
}

QCoro::Task<std::optional<ImageInfo>> CommonUtil::readImageInfo(QByteArray bytes)
{
    QFuture<std::optional<ImageInfo>> reading = QtConcurrent::run(imageInfoOf, bytes);
    co_return co_await reading;
}

QCoro::Task<QImage> CommonUtil::getDecodedImage(QString path)
{
    QFuture<QImage> decoding = QtConcurrent::run([path] { return ImageFileDecoder::decode(path); });
    QImage image = co_await decoding;
    // Throws a plain runtime_error, not an AppError.
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("Cannot decode the image %1").arg(path).toStdString());
    co_return image;
}

QCoro::Task<SaveResult> CommonUtil::saveMediaFile(QString path)
{
    QString name = QFileInfo(path).fileName();
    // Returns saveToDownloads()'s task directly, so the file is opened and copied on the worker.
    return saveToDownloads(std::move(name), [path = std::move(path)](QFile& target, QString& error) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            error = source.errorString();
            return false;
        }
        while (!source.atEnd()) {
            // Copies 1 MiB at a time, so a large file is never held whole in memory.
            const QByteArray chunk = source.read(1 << 20);
            // An empty chunk before the end means the read failed.
            if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
                error = chunk.isEmpty() ? source.errorString() : target.errorString();
                return false;
            }
        }
        return true;
    });
}

QCoro::Task<SaveResult> CommonUtil::saveMediaBytes(QByteArray bytes, QString fileName)
{
    return saveToDownloads(std::move(fileName), [bytes = std::move(bytes)](QFile& target, QString& error) {
        if (target.write(bytes) == bytes.size())
            return true;
        error = target.errorString();
        return false;
    });
}

QList<DroppedMedia> CommonUtil::classifyDroppedMedia(const QStringList& paths)
{
    // Matched against the lower-cased text after the last dot. A path with any other extension, or
    // none, is left out of the result.
    static const QSet<QString> imageExtensions = {
        "jpg",
        "jpeg",
        "png",
        "gif",
        "heic",
        "heif",
        "webp",
        "bmp",
        "tif",
        "tiff",
        "arw",
        "cr2",
        "cr3",
        "nef",
        "dng",
        "raf",
        "orf",
        "rw2",
    };
    static const QSet<QString> videoExtensions = {
        "avi",
        "flv",
        "mkv",
        "mov",
        "mp4",
        "m4v",
        "mpeg",
        "webm",
        "wmv",
    };
    // Kept paths stay in their input order.
    QList<DroppedMedia> media;
    for (const QString& path : paths) {
        const QString extension = lowerExtension(path);
        if (imageExtensions.contains(extension))
            media.append({path, DroppedMedia::Kind::Image});
        else if (videoExtensions.contains(extension))
            media.append({path, DroppedMedia::Kind::Video});
    }
    return media;
}

QString CommonUtil::originalImageUrl(const QString& photoUrl)
{
    // StrictMode rejects a malformed URL, which is then returned unchanged.
    QUrl url(photoUrl, QUrl::StrictMode);
    const QString path = url.path(QUrl::FullyEncoded);
    if (!url.isValid() || path.isEmpty())
        return photoUrl;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString lastSegment = path.mid(slash + 1);
    // Strips the suffix after a single "@" in the last path segment: ".../abc@2x" becomes
    // ".../abc". With no "@", more than one, or nothing before it, the URL is returned as given.
    const QStringList parts = lastSegment.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts.first().isEmpty())
        return photoUrl;
    // Only the path changes; the scheme, host, query and fragment are kept.
    url.setPath(path.left(slash + 1) + parts.first(), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tavlo
