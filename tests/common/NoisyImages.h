#pragma once

#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

namespace tavlo::test {

// Photo-like pixels that JPEG cannot squeeze much: a gradient under noise.
inline QImage noisyImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 noise = random.generate();
            line[x] = qRgb((x * 255 / size.width() + int(noise & 0x3F)) & 0xFF,
                (y * 255 / size.height() + int((noise >> 8) & 0x3F)) & 0xFF, int((noise >> 16) & 0xFF));
        }
    }
    return image;
}

// The path, or empty when the image could not be written.
inline QString writeImage(const QImage& image, const QString& path, int quality = -1)
{
    QImageWriter writer(path);
    writer.setQuality(quality);
    return writer.write(image) ? path : QString();
}

} // namespace tavlo::test
