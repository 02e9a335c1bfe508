#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tavlo {

// Reads photo files in the formats Qt's readers know into pixels upright
// (EXIF orientation applied). Blocking and thread safe: call it on a worker
// thread. HEIC/HEIF and camera RAW are the host's converter's job.
class ImageFileDecoder {
public:
    ImageFileDecoder() = delete;

    // The decoded image, or a null image when no reader knows the file. With
    // a target size the image comes back scaled to exactly that size (cheaply
    // for JPEG, which decodes at a reduced scale).
    static QImage decode(const QString& path, QSize targetSize = {});

    // The image at the smallest size that covers area with its own aspect
    // (JPEG decoding at a reduced scale), for a picture drawn scaled to fill
    // area; a picture no larger than that comes back whole.
    static QImage decodeCovering(const QString& path, QSize area);

    // The upright size from the file's header alone; invalid when unknown.
    static QSize readSize(const QString& path);

    // A tiny file may claim a huge picture, and Qt checks its limit only
    // against the size it decodes at (an eighth of each side for a scaled
    // JPEG); every decoder holds the header's claim to this bound first.
    static bool exceedsPixelLimit(qint64 width, qint64 height);

    // Qt refuses images above 128 MB by default; phone cameras reach 50
    // megapixels. Raised once, before the first read.
    static void raiseAllocationLimit();

    static QImage scaledTo(QImage image, QSize targetSize);
};

} // namespace tavlo
