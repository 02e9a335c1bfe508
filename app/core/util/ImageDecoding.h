#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

namespace tavlo {

// Width and height of an image, and whether it moves.
struct ImageInfo {
    int width = 0;
    int height = 0;
    bool animated = false;

    bool operator==(const ImageInfo&) const = default;
};

// Images read on a worker thread.
class ImageDecoding {
public:
    ImageDecoding() = delete;

    // Size and animation of encoded image bytes from their header; nothing
    // when no decoder knows them.
    static QCoro::Task<std::optional<ImageInfo>> readImageInfo(QByteArray bytes);
    // The same from an image file's header, without reading the rest.
    static QCoro::Task<std::optional<ImageInfo>> readFileImageInfo(QString path);

    // The upright pixels of an image file. Throws when it cannot be decoded.
    static QCoro::Task<QImage> getDecodedImage(QString path);
};

} // namespace tavlo
