/*
 * Decodes image files through QImageReader after raising Qt's allocation limit once. Before
 * decoding, it refuses files whose header claims more pixels than that limit holds at four bytes
 * each. Target sizes are given to the reader before orientation is applied, so for a rotated file
 * they are transposed. decodeCovering first reads the upright header size to pick the smallest
 * size that covers the area, then decodes at it.
 */
#include "common/ImageFileDecoder.h"

#include <QImageReader>

#include <algorithm>

namespace tavlo {

namespace {

constexpr int allocationLimitMegabytes = 512;

bool swapsAxes(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

void ImageFileDecoder::raiseAllocationLimit()
{
    // A function-local static is initialized once, even with concurrent callers; std::max keeps
    // any higher limit already set.
    static const bool raised = [] {
        QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), allocationLimitMegabytes));
        return true;
    }();
    Q_UNUSED(raised);
}

bool ImageFileDecoder::exceedsPixelLimit(qint64 width, qint64 height)
{
    // 512 MB at four bytes a pixel is 134,217,728 pixels; a 12000 by 12000 claim (144,000,000) is
    // refused. The qint64 product cannot overflow for int sizes.
    constexpr qint64 maxPixels = qint64(allocationLimitMegabytes) * 1024 * 1024 / 4;
    return width * height > maxPixels;
}

QImage ImageFileDecoder::scaledTo(QImage image, QSize targetSize)
{
    if (image.isNull() || !targetSize.isValid() || image.size() == targetSize)
        return image;
    return image.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageFileDecoder::decode(const QString& path, QSize targetSize)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    if (const QSize claimed = reader.size(); exceedsPixelLimit(claimed.width(), claimed.height()))
        return {};
    reader.setAutoTransform(true);
    if (targetSize.isValid()) {
        // The reader scales before it turns the image upright.
        reader.setScaledSize(swapsAxes(reader.transformation()) ? targetSize.transposed() : targetSize);
    }
    // scaledTo forces the exact target size whatever size the reader produced, and returns the
    // image untouched when the sizes already match or no target was given.
    return scaledTo(reader.read(), targetSize);
}

QImage ImageFileDecoder::decodeCovering(const QString& path, QSize area)
{
    const QSize upright = readSize(path);
    if (!upright.isValid() || !area.isValid())
        return decode(path);
    // Example: an upright 4000x3000 photo covering 800x800 gives 1066x800. That is narrower than
    // 4000, so it is decoded at that size; a picture smaller than the area decodes whole.
    const QSize covering = upright.scaled(area, Qt::KeepAspectRatioByExpanding);
    return decode(path, covering.width() < upright.width() ? covering : QSize());
}

QSize ImageFileDecoder::readSize(const QString& path)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    // Only a valid size is transposed; an unknown size stays invalid.
    return size.isValid() && swapsAxes(reader.transformation()) ? size.transposed() : size;
}

} // namespace tavlo
