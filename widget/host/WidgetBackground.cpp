#include "WidgetBackground.h"

#include <QPainter>

namespace tavlo {

WidgetBackground::WidgetBackground(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QColor WidgetBackground::containerColor(bool prefersDark)
{
    // Opaque: without a compositor a see-through pixel shows as black.
    return prefersDark ? QColor(0x2c, 0x2c, 0x2e) : QColor(0xf2, 0xf2, 0xf7);
}

void WidgetBackground::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void WidgetBackground::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), kCornerRadius, kCornerRadius);
}

} // namespace tavlo
