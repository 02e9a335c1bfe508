#include "PngConverter.h"

#include "RawImageDecoder.h"

#include "common/ImageFileDecoder.h"

#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace tavlo {

namespace {

bool writePng(QImage image, const QString& path)
{
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    image.convertTo(QImage::Format_RGBA8888);
    image.setColorSpace(QColorSpace::SRgb);
    // Written beside the target and renamed over it, so a failure leaves nothing behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return false;
    return file.commit();
}

// Most camera RAW files are TIFF containers whose TIFF view is only a small
// preview, so for "tiff" LibRaw gets the first look; HEIF is no Qt format here.
QImage decodeAny(const QString& path)
{
    ImageFileDecoder::raiseAllocationLimit();
    QImageReader probe(path);
    const QByteArray format = probe.canRead() ? probe.format() : QByteArray();
    if (!format.isEmpty() && format != "tiff")
        return ImageFileDecoder::decode(path);
    if (QImage image = RawImageDecoder::decode(path); !image.isNull())
        return image;
    return format.isEmpty() ? QImage() : ImageFileDecoder::decode(path);
}

} // namespace

bool convertToPNG(const QString& inputPath, const QString& outputPath)
{
    const QImage image = decodeAny(inputPath);
    if (image.isNull())
        return false;
    return writePng(image, outputPath);
}

} // namespace tavlo
