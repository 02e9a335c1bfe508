/*
 * Paints the ring's dots from GradientRingDots::layout in the largest square centred in the item;
 * its setters emit and repaint only on a real change.
 */
#include "shell/ui/progress/GradientRingPainter.h"

#include "shell/ui/progress/GradientRingDots.h"

#include <QPainter>

#include <algorithm>

namespace tavlo {

GradientRingPainter::GradientRingPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientRingPainter::setProgress(double progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
    update();
}

void GradientRingPainter::setPhase(double phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    // The phase only drives the endless animation, so with a progress set no repaint is needed.
    if (m_progress < 0)
        update();
}

void GradientRingPainter::setColors(const QList<QColor>& colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void GradientRingPainter::paint(QPainter* painter)
{
    // No colours draws nothing; a single colour gives every dot that colour.
    if (m_colors.isEmpty())
        return;
    const double side = std::min(width(), height());
    // A negative progress selects the endless animation.
    const std::optional<double> progress = m_progress < 0 ? std::nullopt : std::optional(m_progress);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A 120×80 item gives side 80 and shifts the drawing 20 to the right.
    painter->translate((width() - side) / 2, (height() - side) / 2);
    for (const GradientRingDots::Dot& dot : GradientRingDots::layout(side, progress, m_phase, m_colors)) {
        painter->setOpacity(dot.opacity);
        painter->setBrush(dot.color);
        painter->drawEllipse(dot.center, dot.radius, dot.radius);
    }
}

} // namespace tavlo
