#include "PngConverter.h"

#include "shell/util/ImageFileDecoder.h"

#include <QColorSpace>
#include <QImage>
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

} // namespace

bool convertToPNG(const QString& inputPath, const QString& outputPath)
{
    const QImage image = ImageFileDecoder::decode(inputPath);
    if (image.isNull())
        return false;
    return writePng(image, outputPath);
}

} // namespace tavlo
