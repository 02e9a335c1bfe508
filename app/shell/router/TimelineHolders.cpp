/*
 * Builds the timeline holders that pages show. makeTimelineHolder wires a TimelineCubit from the
 * page context's account, repository, event bus and storage, plus the spec's source, initial items
 * and id. photoTimelineSpec fills in a spec for a user's photos.
 */
#include "shell/router/TimelineHolders.h"

#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineIds.h"

#include <stdexcept>

namespace tavlo {

TimelineCubit* makeTimelineHolder(const TimelineHolderSpec& spec, const PageContext& context, QObject* parent)
{
    // The cubit takes the bus by reference, so a missing bus is refused here before it would be
    // dereferenced.
    if (!context.events)
        throw std::logic_error("A timeline holder needs the event bus");
    return new TimelineCubit(context.account, context.repository, *context.events, context.storage,
        spec.source, spec.initialItems, spec.timelineId, parent);
}

TimelineHolderSpec photoTimelineSpec(const QString& userId)
{
    return {.source = {.operation = TimelineSource::Operation::PhotoTimeline, .userId = userId},
        .timelineId = QLatin1String(TimelineIds::kPhotos),
        .initialItems = std::nullopt};
}

} // namespace tavlo
