/*
 * Decodes an image upright on the calling thread and cuts it into full-width strips. sliceFile
 * opens a file, and the byte-array overload wraps bytes in a buffer. Both go through the device
 * overload, which checks the header size and then the decoded size against the pixel limit before
 * converting the pixels and copying the strips.
 */
#include "shell/ui/image/TiledImageSlices.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace tavlo {

namespace {

bool exceeds(const QSize& size, qint64 pixelLimit)
{
    // The product is taken in qint64 so that, say, 50000×50000 does not overflow int.
    return qint64(size.width()) * qint64(size.height()) > pixelLimit;
}

} // namespace

QList<int> TiledImageSlices::stripHeights(int height, int stripHeight)
{
    QList<int> heights;
    // Height 9000 with strips of 4096 gives 4096, 4096 and 808; height 0 gives an empty list.
    for (int top = 0; top < height; top += stripHeight)
        heights.append(std::min(stripHeight, height - top));
    return heights;
}

TiledImageSlices TiledImageSlices::slice(const QByteArray& bytes, int stripHeight, qint64 pixelLimit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return slice(buffer, stripHeight, pixelLimit);
}

TiledImageSlices TiledImageSlices::slice(QIODevice& device, int stripHeight, qint64 pixelLimit)
{
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    // Qt's own allocation guard sits below our limit for RGBA; ours decides.
    reader.setAllocationLimit(int(pixelLimit * 4 / (1024 * 1024)) + 1);
    TiledImageSlices result;
    // An unknown header size (-1×-1) passes this check, and the decoded size decides below.
    if (exceeds(reader.size(), pixelLimit)) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    const QImage image = reader.read();
    // A failed decode keeps the default Undecodable outcome.
    if (image.isNull())
        return result;
    if (exceeds(image.size(), pixelLimit)) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    // One known format for every strip, after auto-transform has turned the image upright.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    result.outcome = Outcome::Ready;
    result.width = pixels.width();
    result.height = pixels.height();
    int top = 0;
    for (int height : stripHeights(pixels.height(), stripHeight)) {
        result.strips.append(pixels.copy(0, top, pixels.width(), height));
        top += height;
    }
    return result;
}

TiledImageSlices TiledImageSlices::sliceFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return slice(file, stripHeight, pixelLimit);
}

} // namespace tavlo
