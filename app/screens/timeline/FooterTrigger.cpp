/*
 * Emits reached at most once per visit of the footer. setVisibleFraction and setArmed both end in
 * askIfDue.
 */
#include "screens/timeline/FooterTrigger.h"

namespace tavlo {

void FooterTrigger::setVisibleFraction(double fraction)
{
    // Only the footer leaving the view allows another ask.
    if (fraction <= 0)
        m_asked = false;
    if (fraction != m_visibleFraction) {
        m_visibleFraction = fraction;
        emit visibleFractionChanged();
    }
    askIfDue();
}

void FooterTrigger::setArmed(bool armed)
{
    if (armed == m_armed)
        return;
    m_armed = armed;
    emit armedChanged();
    askIfDue();
}

void FooterTrigger::askIfDue()
{
    if (!m_armed || m_asked || m_visibleFraction <= 0)
        return;
    m_asked = true;
    emit reached();
}

} // namespace tavlo
