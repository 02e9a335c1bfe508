#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tavlo {

// Decodes an image file upright (EXIF orientation applied) at the requested
// size: a given width or height keeps the aspect ratio, both fit the picture
// inside them; never larger than the picture itself. JPEG scales while it
// decodes. Safe on any thread.
class ScaledImageDecoder {
public:
    // What one decode may allocate, in megabytes: Qt's own guard (256), or
    // more for a photo shown at its full size, whose decoder may hold every
    // pixel of the file before it scales.
    static constexpr int defaultAllocationLimit = 256;
    static constexpr int fullSizeAllocationLimit = 1024;

    // A null image and the reason when the file is not a readable image.
    static QImage decode(const QString& path, const QSize& requestedSize, QString* error,
        int allocationLimit = defaultAllocationLimit);
};

} // namespace tavlo
