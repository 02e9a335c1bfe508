/*
 * Hands QML's question to PanelLayoutDelegate so both sides share one rule.
 */
#include "shell/panels/PanelLayoutRule.h"

#include "shell/panels/PanelLayoutDelegate.h"

namespace tavlo {

bool PanelLayoutRule::isMultiPanelMode(double width, double height)
{
    return PanelLayoutDelegate::isMultiPanelMode({width, height});
}

} // namespace tavlo
