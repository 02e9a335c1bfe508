/*
 * Paints the trim bar in a Quick item: bars along the top and bottom of the selected range, a
 * rounded handle outside each end with two grip lines, and a scrubber line. Each position setter
 * stores its value through set, which emits changed only when the value really changes. changed
 * schedules a repaint, so paint reads the fields as they stand at that point.
 */
#include "trimmer/TrimEditorPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlo {

TrimEditorPainter::TrimEditorPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &TrimEditorPainter::changed, this, [this] { update(); });
}

void TrimEditorPainter::set(double& field, double value)
{
    // Adding 1 to both sides lets qFuzzyCompare treat values near zero as equal, where comparing 0
    // with a tiny value never would.
    if (qFuzzyCompare(field + 1, value + 1))
        return;
    field = value;
    emit changed();
}

void TrimEditorPainter::setStartPos(double value)
{
    set(m_start, value);
}
void TrimEditorPainter::setEndPos(double value)
{
    set(m_end, value);
}
void TrimEditorPainter::setScrubberPos(double value)
{
    set(m_scrubber, value);
}
void TrimEditorPainter::setStartCircle(double value)
{
    set(m_startCircle, value);
}
void TrimEditorPainter::setEndCircle(double value)
{
    set(m_endCircle, value);
}

void TrimEditorPainter::paint(QPainter* painter)
{
    const double h = height();
    // Positions are offsets from padding, and the start handle is drawn to the left of that start.
    const double left = padding + m_start;
    const double right = padding + m_end;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_frameColor);
    // Only the top and bottom bars are filled, so the video shows through between them.
    painter->drawRect(QRectF(left, 0, right - left, barHeight));
    painter->drawRect(QRectF(left, h - barHeight, right - left, barHeight));

    // Handles outside the selection, rounded on their outer corners.
    const double radius = 4;
    const auto handle = [&](double x, bool outerLeft) {
        QPainterPath path;
        const QRectF box(x, 0, handleWidth, h);
        path.addRoundedRect(box, radius, radius);
        // The rounded box plus a square over its inner half, merged with winding fill, leaves
        // round corners only on the outer side.
        const QRectF square = outerLeft ? QRectF(x + handleWidth / 2, 0, handleWidth / 2, h)
                                        : QRectF(x, 0, handleWidth / 2, h);
        path.addRect(square);
        path.setFillRule(Qt::WindingFill);
        painter->setBrush(m_frameColor);
        painter->drawPath(path.simplified());
    };
    handle(left - handleWidth, true);
    handle(right, false);

    QPen grip(QColor(0, 0, 0, 102), 2, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(grip);
    const auto grips = [&](double centre, double circle) {
        const double half = circle + 2;
        painter->drawLine(QPointF(centre - 2, h / 2 - half), QPointF(centre - 2, h / 2 + half));
        painter->drawLine(QPointF(centre + 2, h / 2 - half), QPointF(centre + 2, h / 2 + half));
    };
    grips(left - handleWidth / 2, m_startCircle);
    grips(right + handleWidth / 2, m_endCircle);

    // The scrubber is drawn only when it lies past the start position.
    if (m_scrubber > m_start) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_scrubberColor);
        painter->drawRect(QRectF(padding + m_scrubber - scrubberWidth / 2, 0, scrubberWidth, h));
    }
}

} // namespace tavlo
