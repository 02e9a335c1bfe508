#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tavlo {

// Reads photo files into pixels upright, whatever wrote them: the formats Qt
// reads (with the EXIF orientation applied), HEIC/HEIF through libheif and
// camera RAW files through LibRaw. Blocking and thread safe: call it on a
// worker thread.
class ImageFileDecoder {
public:
    ImageFileDecoder() = delete;

    // The decoded image, or a null image when no decoder reads the file. With
    // a target size the image comes back scaled to exactly that size (cheaply
    // for JPEG, which decodes at a reduced scale).
    static QImage decode(const QString& path, QSize targetSize = {});

    // The upright size from the file's header alone; invalid when unknown.
    static QSize readSize(const QString& path);
};

} // namespace tavlo
