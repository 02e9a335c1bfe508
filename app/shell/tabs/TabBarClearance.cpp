/*
 * The clearance is the bar height for the phone slots' largest alternative count.
 */
#include "shell/tabs/TabBarClearance.h"

#include "shell/router/TabSpec.h"
#include "shell/tabs/TabBarGeometry.h"

namespace tavlo {

double TabBarClearance::height()
{
    return tabbar::barHeight(mostAlternatives(phoneSlots()));
}

} // namespace tavlo
