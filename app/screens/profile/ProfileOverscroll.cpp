/*
 * Maps a pull to the header's opacity linearly: a pull of 60 gives 0.5, and 120 or more gives 0.
 */
#include "screens/profile/ProfileOverscroll.h"

#include <algorithm>

namespace tavlo {

double ProfileOverscroll::fadeAmount(double pull)
{
    if (pull <= 0)
        return 1.0;
    return std::clamp(1 - pull / kFadeDistance, 0.0, 1.0);
}

void ProfileOverscroll::setOffset(double offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit changed();
}

} // namespace tavlo
