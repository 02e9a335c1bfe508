#include "data/cache/ScaledImageDecoder.h"

#include <QImageReader>

namespace tavlo {

QImage ScaledImageDecoder::decode(
    const QString& path, const QSize& requestedSize, QString* error, int allocationLimit)
{
    QImageReader reader(path);
    reader.setAllocationLimit(allocationLimit);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // The requested size is for the picture as shown, after a quarter turn.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (turned)
        size.transpose();
    const int width = requestedSize.width();
    const int height = requestedSize.height();
    // A header may claim a picture of no width or height; scaling one would divide by zero.
    if (!size.isEmpty() && (width > 0 || height > 0)) {
        QSize bounds(width > 0 ? width : size.width() * height / size.height(),
            height > 0 ? height : size.height() * width / size.width());
        QSize scaled = size.scaled(bounds, Qt::KeepAspectRatio);
        if (scaled.width() < size.width() && !scaled.isEmpty()) {
            if (turned)
                scaled.transpose();
            reader.setScaledSize(scaled);
        }
    }
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("%1: %2").arg(path, reader.errorString());
    return image;
}

} // namespace tavlo
