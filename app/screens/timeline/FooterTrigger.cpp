#include "screens/timeline/FooterTrigger.h"

namespace tavlo {

void FooterTrigger::setVisibleFraction(double fraction)
{
    const bool visible = fraction > 0;
    const bool approached = visible && !m_wasVisible;
    m_wasVisible = visible;
    if (fraction != m_visibleFraction) {
        m_visibleFraction = fraction;
        emit visibleFractionChanged();
    }
    if (approached)
        emit reached();
}

} // namespace tavlo
