/*
 * Recomputes the ink whenever the fill or the preferred colour actually changes, and emits
 * changed() each time.
 */
#include "shell/ui/dialogs/ReadableInk.h"

#include "shell/ui/divider/CommonTone.h"

namespace tavlo {

void ReadableInk::setFill(const QColor& color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void ReadableInk::setPreferred(const QColor& color)
{
    if (m_preferred == color)
        return;
    m_preferred = color;
    update();
}

void ReadableInk::update()
{
    // Until both colours are valid, the preferred colour passes through as it is, and an unset
    // preferred colour gives an invalid ink.
    m_ink = m_fill.isValid() && m_preferred.isValid() ? CommonTone::readableInk(m_fill, m_preferred)
                                                      : m_preferred;
    emit changed();
}

} // namespace tavlo
