/*
 * exchange returns the previous flag value, so only the first cancel() emits cancelled().
 */
#include "data/http/CancelHandle.h"

namespace tavlo {

void CancelHandle::cancel()
{
    if (!m_flag->exchange(true))
        emit cancelled();
}

} // namespace tavlo
