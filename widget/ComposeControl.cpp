/*
 * Pressing the control performs a new-post compose intent through the supplied link opener.
 */
#include "ComposeControl.h"

#include "common/ComposeIntent.h"

namespace tavlo {

ComposeControl::ComposeControl(std::function<void(const QUrl&)> openUrl)
    : m_openUrl(std::move(openUrl))
{
}

void ComposeControl::press() const
{
    ComposeIntent {.target = ComposeTarget::NewPost}.perform(m_openUrl);
}

} // namespace tavlo
