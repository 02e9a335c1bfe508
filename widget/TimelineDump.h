#pragma once

#include "BrowseProvider.h"

#include <QString>

namespace tavlo {

// A timeline as text for scripts and checks: the feed's source and title,
// the reload date, then per entry its date and one tab-separated line per
// status (id, user id, name, photo, text), names and texts with control
// characters escaped.
QString timelineDumpText(const BrowseTimeline& timeline);

} // namespace tavlo
