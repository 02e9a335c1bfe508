/*
 * Paints a widget's card as a filled rounded rectangle, and works out the same outline as a
 * whole-pixel region for windows that are cut by a mask instead of blended. The two setters
 * repaint only when the value really changes, and paint reads both values at draw time. The static
 * shape works on a size alone, with no item needed.
 */
#include "WidgetBackground.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

QRegion WidgetBackground::shape(QSize size)
{
    // The radius is capped at half the shorter side so the top and bottom arcs never overlap; a 30
    // by 100 size gives a radius of 15.
    const int radius = std::min({int(kCornerRadius), size.width() / 2, size.height() / 2});
    // The full-width band between the arcs; the loop adds the one-pixel rows above and below it.
    QRegion region(0, radius, size.width(), size.height() - 2 * radius);
    for (int row = 0; row < radius; ++row) {
        // How far the arc stands in from the side at the middle of this row.
        const qreal fromCentre = radius - row - 0.5;
        // Picks the first column whose centre lies within the arc: with radius 20, row 0 gives
        // fromCentre 19.5, then 20 - 4.44 - 0.5 = 15.06, which rounds up to 16; row 19 rounds up
        // to 0.
        const int inset = int(std::ceil(radius - std::sqrt(radius * radius - fromCentre * fromCentre) - 0.5));
        const int width = size.width() - 2 * inset;
        region += QRect(inset, row, width, 1);
        // The bottom arc mirrors the top, so each row's inset is used twice.
        region += QRect(inset, size.height() - 1 - row, width, 1);
    }
    return region;
}

void WidgetBackground::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void WidgetBackground::setRounded(bool rounded)
{
    if (rounded == m_rounded)
        return;
    m_rounded = rounded;
    update();
}

void WidgetBackground::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    // A radius of 0 draws a plain rectangle that fills the item.
    const qreal radius = m_rounded ? kCornerRadius : 0;
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
}

} // namespace tavlo
