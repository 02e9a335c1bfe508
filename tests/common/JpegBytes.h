#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace tavlo::test {

// A small, plain JPEG of one colour.
inline QByteArray jpegBytes(int width = 16, int height = 16)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace tavlo::test
