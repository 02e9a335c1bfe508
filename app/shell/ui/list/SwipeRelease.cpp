/*
 * Commit is checked first: with a pane of 0.4 and a commit share of 0.6, a swipe of 0.5 opens and
 * 0.7 commits.
 */
#include "shell/ui/list/SwipeRelease.h"

namespace tavlo::SwipeRelease {

Outcome at(double swipeFraction, double paneExtent, double commitFraction)
{
    if (swipeFraction > commitFraction)
        return Outcome::Commit;
    if (paneExtent > 0 && swipeFraction > paneExtent / 2)
        return Outcome::Open;
    return Outcome::Close;
}

} // namespace tavlo::SwipeRelease
