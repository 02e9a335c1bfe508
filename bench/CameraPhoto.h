#pragma once

#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

#include <algorithm>

namespace tavlo {

// A camera-like JPEG: smooth shading with sensor noise, which JPEG cannot
// squeeze away. The path, or empty when it could not be written.
inline QString writeCameraPhoto(QSize size, const QString& path)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 noise = random.generate();
            line[x] = qRgb(std::min(255, int(x * 200 / size.width() + (noise & 0x1F))),
                std::min(255, int(y * 200 / size.height() + ((noise >> 8) & 0x1F))),
                std::min(255, int(120 + ((noise >> 16) & 0x3F))));
        }
    }
    QImageWriter writer(path);
    writer.setQuality(95);
    return writer.write(image) ? path : QString();
}

} // namespace tavlo
