/*
 * Recomputes the bevel when the separator or background actually changes. Until both are valid,
 * the previous bevel stays (at first, two invalid colours), yet changed() still fires.
 */
#include "shell/ui/divider/DividerTone.h"

namespace tavlo {

void DividerTone::setSeparator(const QColor& color)
{
    if (m_separator == color)
        return;
    m_separator = color;
    update();
}

void DividerTone::setBackground(const QColor& color)
{
    if (m_background == color)
        return;
    m_background = color;
    update();
}

void DividerTone::update()
{
    if (m_separator.isValid() && m_background.isValid())
        m_bevel = DividerBevel::bevelFor(m_separator, m_background);
    emit changed();
}

} // namespace tavlo
