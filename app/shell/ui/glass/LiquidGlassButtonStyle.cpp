/*
 * Stores only dark; config() rebuilds the settings from it on every read.
 */
#include "shell/ui/glass/LiquidGlassButtonStyle.h"

namespace tavlo {

void LiquidGlassButtonStyle::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit changed();
}

} // namespace tavlo
