#pragma once

#include <QImage>
#include <QString>

namespace tavlo {

// What the host reads beyond Qt's readers: HEIC/HEIF through libheif and
// camera RAW through LibRaw, upright, each header held to the decoding bound.
// Blocking and thread safe.
class RawImageDecoder {
public:
    RawImageDecoder() = delete;

    // The decoded image, or a null image when neither library reads the file.
    static QImage decode(const QString& path);
};

} // namespace tavlo
