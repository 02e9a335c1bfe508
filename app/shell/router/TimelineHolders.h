#pragma once

#include "shell/router/PageContext.h"
#include "shell/router/PageRequests.h"

class QObject;

namespace tavlo {

class TimelineCubit;

// The timeline holder a page shows, owned by parent (the page object).
// Throws when the context has no event bus to follow.
TimelineCubit* makeTimelineHolder(
    const TimelineHolderSpec& spec, const PageContext& context, QObject* parent);

// A user's photo timeline, kept under its own id (the profile's and the
// album's are one).
TimelineHolderSpec photoTimelineSpec(const QString& userId);

} // namespace tavlo
