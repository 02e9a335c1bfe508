/*
 * Interpolates the view-wide gradient linearly in each channel, and maps view positions to stops
 * relative to the bubble.
 */
#include "screens/messages/BubbleGradient.h"

#include <algorithm>

namespace tavlo {

QColor BubbleGradient::colourAt(double y) const
{
    // A view without height gives the top colour everywhere.
    const double t = m_viewHeight > 0 ? std::clamp(y / m_viewHeight, 0.0, 1.0) : 0.0;
    const auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return QColor::fromRgbF(float(mix(m_topColor.redF(), m_bottomColor.redF())),
        float(mix(m_topColor.greenF(), m_bottomColor.greenF())),
        float(mix(m_topColor.blueF(), m_bottomColor.blueF())),
        float(mix(m_topColor.alphaF(), m_bottomColor.alphaF())));
}

double BubbleGradient::stopAt(double y) const
{
    if (m_height <= 0)
        return 0;
    // For example, with the bubble's top at -50 and a height of 200, the view's top at y 0 lies at
    // stop 0.25.
    return std::clamp((y - m_top) / m_height, 0.0, 1.0);
}

} // namespace tavlo
