#include "SamplePhotos.h"

#include <QLinearGradient>
#include <QPainter>

namespace tavlo::samples {

// A picture that shows its own proportions: a diagonal gradient with a
// frame and a circle, so a crop or a squeeze is plain to see.
QImage drawSamplePhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2f, 0x80, 0xed));
    gradient.setColorAt(1, QColor(0xf2, 0x99, 0x4a));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawRect(image.rect().adjusted(3, 3, -3, -3));
    const int diameter = std::min(size.width(), size.height()) / 2;
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QRect(QPoint(0, 0), QSize(diameter, diameter))
                            .translated((size.width() - diameter) / 2, (size.height() - diameter) / 2));
    return image;
}

} // namespace tavlo::samples
