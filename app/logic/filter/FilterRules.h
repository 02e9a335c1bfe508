#pragma once

#include "data/boxes/Filter.h"
#include "data/models/Status.h"
#include "data/models/UserProfile.h"

namespace tavlo {

// The rules the filter screens make, created at now (milliseconds since
// 1970). A status rule names the reposted status when there is one, so it
// hides the original and every repost of it; it keeps the whole status, and
// a user rule the whole profile, for the filter page to draw.
Filter statusFilterRule(const Status& status, qint64 now);
Filter userFilterRule(const UserProfile& user, qint64 now);
// The keyword as typed: a fragment of a regular expression.
Filter keywordFilterRule(const QString& keyword, qint64 now);

} // namespace tavlo
