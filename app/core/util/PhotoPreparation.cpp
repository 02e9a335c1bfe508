/*
 * Prepares photos for upload under a byte budget. compressImage re-encodes an unrecognised format
 * as JPEG, using the host converter when the image readers fail. A file already within budget is
 * copied unchanged; otherwise it is re-encoded smaller up to four times, scaling by the square
 * root of the size ratio. compositeImages compresses each still concurrently, stacks the readable
 * results into one JPEG with CompositeLayout, and passes that through compressImage. Intermediate
 * files are removed by IntermediateFiles when each call ends, and blocking work runs on workers.
 */
#include "core/util/PhotoPreparation.h"

#include "common/ImageFileDecoder.h"
#include "common/PrivateFolder.h"
#include "core/channels/HostChannelClient.h"
#include "core/errors/AppError.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/CompositeLayout.h"
#include "core/util/MotionDetection.h"
#include "core/util/RunOnWorker.h"
#include "core/util/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QUuid>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace tavlo {

namespace {

// JPEG quality for converting an unrecognised format; a result still over budget is encoded again
// at compressionQuality.
constexpr int conversionQuality = 95;
constexpr int compressionQuality = 85;
// Encodes tried before giving up and returning the last output, which is still over budget.
constexpr int compressionAttempts = 4;

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A photo that cannot be prepared: the user's sentence, and the log's detail.
[[noreturn]] void failPreparation(const QString& message, const QString& detail)
{
    throw AppError(Failure::withMessage(Failure::Kind::Media, message, detail));
}

// Only these extensions pass unconverted, with case ignored; any other file is re-encoded as JPEG
// first.
bool hasKnownExtension(const QString& path)
{
    const QString lower = path.toLower();
    return lower.endsWith(".jpeg") || lower.endsWith(".jpg") || lower.endsWith(".png")
        || lower.endsWith(".gif");
}

// The header size of an image file; nothing when unreadable.
QCoro::Task<std::optional<QSize>> headerSize(QString path)
{
    const QSize size = co_await runOnWorker(&ImageFileDecoder::readSize, std::move(path));
    // Zero or negative sides count as unreadable, so callers keep their fallback size.
    if (size.width() > 0 && size.height() > 0)
        co_return size;
    co_return std::nullopt;
}

// The size an encode with minimum width and height ends up with: scaled
// down (never up) just enough that both sides stay at or above them.
QSize encodedSize(QSize source, QSize minimum)
{
    // Example: source 4000x3000 with minimum 1000x1000 gives max(0.25, 0.333) = 0.333, so the
    // result is 1333x1000. A minimum larger than the source keeps scale 1.
    const double scale = std::min(
        1.0, std::max(double(minimum.width()) / source.width(), double(minimum.height()) / source.height()));
    // At least 1 pixel a side, however small the scale.
    return {std::max(1, int(std::lround(source.width() * scale))),
        std::max(1, int(std::lround(source.height() * scale)))};
}

// Writes the image as a new JPEG file; JPEG has no transparency, so
// transparent parts go onto white. The size written, or -1.
qint64 writeJpeg(QImage image, const QString& target, int quality)
{
    // Painting over white flattens alpha before the JPEG writer sees the image.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = std::move(flat);
    }
    QFile file(target);
    // NewOnly fails if the name already exists; the new file is readable and writable by its owner
    // only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return -1;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        // A half-written file is removed, so -1 never leaves a stray output behind.
        file.remove();
        return -1;
    }
    // The size on disk is what compressImage compares to the budget.
    return file.size();
}

// Blocking: decodes the file upright (EXIF orientation applied, metadata
// dropped) at the size the minimum asks for and writes it as JPEG.
qint64 encodeFileAsJpeg(const QString& source, const QString& target, int quality, QSize minimum)
{
    const QSize size = ImageFileDecoder::readSize(source);
    if (!size.isValid())
        return -1;
    // encodedSize turns the minimum into a concrete decode size that never exceeds the source.
    const QImage image = ImageFileDecoder::decode(source, encodedSize(size, minimum));
    return image.isNull() ? -1 : writeJpeg(image, target, quality);
}

// Blocking: the parts stacked on a white canvas, written as a new JPEG. A
// part that did not decode leaves its place blank. The size written, or -1.
qint64 writeComposite(const CompositeLayout& layout, const QList<QImage>& parts, const QString& target)
{
    QImage canvas(layout.width, layout.totalHeight(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    int y = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].isNull())
            painter.drawImage(0, y, parts[i]);
        // parts and layout.heights are indexed together, and y advances even past a blank part, so
        // later parts keep their places.
        y += layout.heights[i];
    }
    painter.end();
    // Quality -1 leaves the writer at its default.
    return writeJpeg(canvas, target, -1);
}

// The host's converter as the last resort; the PNG's path, or empty.
QCoro::Task<QString> convertOnHost(QString sourcePath, QString temporary, HostChannelClient* host)
{
    // A unique name keeps concurrent conversions from colliding.
    const QString output = QDir(temporary).filePath("native-converted-" + newUuid() + ".png");
    bool converted = false;
    try {
        // A missing client is thrown and caught like a conversion error, so both end in the same
        // log entry and an empty result.
        if (!host)
            throw std::runtime_error("no host channels");
        converted = co_await host->convertToImage(sourcePath, output);
    } catch (...) {
        logger().warning(QStringLiteral("Native image conversion failed"), std::current_exception());
    }
    // A reported success still needs a non-empty output file.
    if (converted && QFileInfo(output).size() > 0) {
        logger().debug(QStringLiteral("Native converter: %1 -> %2").arg(sourcePath, output));
        co_return output;
    }
    co_return QString();
}

// The temporary files of one operation, removed when it ends however it ends.
class IntermediateFiles {
public:
    IntermediateFiles() = default;
    IntermediateFiles(const IntermediateFiles&) = delete;
    IntermediateFiles& operator=(const IntermediateFiles&) = delete;
    // Removal runs in the destructor, so early returns and failures thrown through co_await also
    // clean up.
    ~IntermediateFiles()
    {
        for (const QString& path : std::as_const(m_paths))
            QFile::remove(path);
    }

    void add(const QString& path) { m_paths << path; }

private:
    QStringList m_paths;
};

} // namespace

QCoro::Task<QString> PhotoPreparation::compressImage(
    QString sourcePath, QString outputDirectory, double byteBudget, HostChannelClient* hostConverter)
{
    const QString temporary = TemporaryDirectory::path();
    // Created with makePrivateFolder only when missing; an existing folder is used as it is.
    if (!QFileInfo::exists(outputDirectory))
        makePrivateFolder(outputDirectory);

    IntermediateFiles intermediates;
    QString working = sourcePath;
    // Used when the header gives no size. The dimensions serve both as the conversion minimum and
    // as the base of each compression target.
    QSize dimensions(1000, 1000);
    if (const auto size = co_await headerSize(working))
        dimensions = *size;
    else
        logger().error(QStringLiteral("header dimension fallback failed: ") + sourcePath);

    if (!hasKnownExtension(sourcePath)) {
        const QString converted = QDir(temporary).filePath("compressed-" + newUuid() + ".jpg");
        const qint64 convertedSize
            = co_await runOnWorker(&encodeFileAsJpeg, sourcePath, converted, conversionQuality, dimensions);
        if (convertedSize > 0) {
            logger().debug(QStringLiteral("Image type converted: %1 -> %2").arg(sourcePath, converted));
            working = converted;
        } else {
            logger().warning(
                QStringLiteral("Image compression could not convert %1; trying the host").arg(sourcePath));
            working = co_await convertOnHost(sourcePath, temporary, hostConverter);
            if (working.isEmpty())
                failPreparation(AppTexts::errorCompressUnsupportedFormat(),
                    QStringLiteral("neither the readers nor the host convert ") + sourcePath);
        }
        // The converted file, from either path, is intermediate and is deleted when compressImage
        // ends.
        intermediates.add(working);
        if (const auto size = co_await headerSize(working))
            dimensions = *size;
        else
            logger().error(QStringLiteral("getDecodedImage after native conversion error: ") + working);
    }

    const qint64 size = QFileInfo(working).size();
    // Example: a 1 500 000-byte file with a budget of 2 000 000 is copied unchanged under a
    // "prepared-" name.
    if (double(size) <= byteBudget) {
        const QString prepared
            = QDir(outputDirectory).filePath("prepared-" + newUuid() + "-" + QFileInfo(working).fileName());
        // The cast picks QFile's static two-argument copy overload.
        const bool copied = co_await runOnWorker(
            static_cast<bool (*)(const QString&, const QString&)>(&QFile::copy), working, prepared);
        if (!copied)
            failPreparation(AppTexts::errorCompressFailed(),
                QStringLiteral("copying %1 to %2 failed").arg(working, prepared));
        co_return prepared;
    }

    logger().info(QStringLiteral("%1 is %2 bytes, over the threshold of %3 bytes")
                      .arg(working)
                      .arg(size)
                      .arg(qint64(byteBudget)));
    logger().debug(QStringLiteral("width %1, height %2").arg(dimensions.width()).arg(dimensions.height()));
    // Encoded size tracks pixel area, so the side scale is the square root of the byte ratio, and
    // 1.2 aims a little high. Example: 8 000 000 bytes against a budget of 2 000 000 gives
    // sqrt(0.25) * 1.2 = 0.6.
    double scale = std::min(1.0, std::sqrt(byteBudget / double(size)) * 1.2);
    qint64 previousSize = size;
    QString output;
    for (int attempt = 0; attempt < compressionAttempts; ++attempt) {
        // Floored, with at least 1 pixel a side; a 4000x3000 image at 0.6 targets 2400x1800.
        const QSize target(std::max(1, int(std::floor(dimensions.width() * scale))),
            std::max(1, int(std::floor(dimensions.height() * scale))));
        // Only the last attempt is kept.
        if (!output.isEmpty())
            QFile::remove(output);
        output = QDir(outputDirectory).filePath("compressed-" + newUuid() + ".jpg");
        const qint64 newSize
            = co_await runOnWorker(&encodeFileAsJpeg, working, output, compressionQuality, target);
        // An encode failure ends the whole preparation rather than trying another scale.
        if (newSize < 0)
            failPreparation(
                AppTexts::errorCompressFailed(), QStringLiteral("encoding %1 as JPEG failed").arg(working));
        logger().debug(QStringLiteral("quality %1, %2x%3: %4 -> %5 bytes")
                           .arg(compressionQuality)
                           .arg(target.width())
                           .arg(target.height())
                           .arg(previousSize)
                           .arg(newSize));
        if (double(newSize) <= byteBudget)
            co_return output;
        previousSize = newSize;
        // Each retry shrinks by the square root of the remaining overshoot, and 0.95 aims slightly
        // low. Example: 2 500 000 bytes against 2 000 000 multiplies the scale by about 0.85.
        scale *= std::sqrt(byteBudget / double(newSize)) * 0.95;
    }
    logger().warning(QStringLiteral("%1 could not be brought under %2 bytes after %3 downscales")
                         .arg(sourcePath)
                         .arg(qint64(byteBudget))
                         .arg(compressionAttempts));
    // The last output is returned even though it is over budget.
    co_return output;
}

QCoro::Task<QString> PhotoPreparation::compositeImages(
    QStringList paths, QString outputDirectory, HostChannelClient* hostConverter)
{
    if (paths.isEmpty()) {
        failPreparation(AppTexts::errorMergeEmptySelection(), QStringLiteral("no photos to merge"));
    }
    // A single photo skips merging and gets the whole budget.
    if (paths.size() == 1)
        co_return co_await compressImage(paths.first(), outputDirectory, uploadBudget, hostConverter);

    logger().debug(QStringLiteral("compositeImages ") + paths.join(QStringLiteral(", ")));
    const QString temporary = TemporaryDirectory::path();
    QStringList stills;
    // Live-photo bundles are replaced by their stills; other paths stay as they are.
    for (const QString& path : std::as_const(paths))
        stills << co_await MotionDetection::stillOf(path);

    // Each photo is compressed on its own worker at the same time; every task
    // is awaited before a failure is passed on.
    const double budgetPerImage = uploadBudget / double(stills.size());
    // Each still gets an equal share of the budget; with 3 stills, each gets a third of
    // uploadBudget.
    std::vector<QCoro::Task<QString>> compressions;
    for (const QString& still : std::as_const(stills))
        compressions.push_back(compressImage(still, temporary, budgetPerImage, hostConverter));
    IntermediateFiles intermediates;
    QStringList compressed;
    std::exception_ptr failure;
    for (auto& compression : compressions) {
        try {
            compressed << co_await std::move(compression);
            // Each output is registered for removal as soon as it arrives, so a later failure
            // still cleans it up.
            intermediates.add(compressed.last());
        } catch (...) {
            // Only the first failure is kept; later ones are dropped once their tasks finish.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);

    QStringList readable;
    QList<QSize> sizes;
    for (const QString& path : std::as_const(compressed)) {
        // Outputs whose header gives no size are left out of the composite.
        if (const auto size = co_await headerSize(path)) {
            readable << path;
            sizes << *size;
        }
    }
    if (readable.isEmpty())
        co_return co_await compressImage(paths.first(), outputDirectory, uploadBudget, hostConverter);

    // The layout fits the sizes within maxCompositeWidth by maxCompositeHeight, and heights[i]
    // belongs to readable[i].
    const CompositeLayout layout = CompositeLayout::fit(sizes, QSize(maxCompositeWidth, maxCompositeHeight));
    std::vector<QCoro::Task<QImage>> resizing;
    for (qsizetype i = 0; i < readable.size(); ++i)
        resizing.push_back(
            runOnWorker(&ImageFileDecoder::decode, readable[i], QSize(layout.width, layout.heights[i])));
    QList<QImage> parts;
    for (auto& resized : resizing)
        parts << co_await std::move(resized);

    const QString merged = QDir(temporary).filePath("merged-" + newUuid() + ".jpg");
    // Registered before writing, so a failed or partial merge file is removed too.
    intermediates.add(merged);
    const qint64 mergedSize = co_await runOnWorker(&writeComposite, layout, parts, merged);
    if (mergedSize < 0)
        failPreparation(
            AppTexts::errorCompressFailed(), QStringLiteral("encoding the merged %1 failed").arg(merged));
    // The merged JPEG is compressed into the output folder under the full budget, and the merged
    // file itself is deleted afterwards.
    co_return co_await compressImage(merged, outputDirectory, uploadBudget, hostConverter);
}

} // namespace tavlo
