/*
 * Builds holder specs, each a type name plus an argument map keyed by the names their factories
 * read.
 */
#include "shell/router/HolderSpecs.h"

namespace tavlo::holders {

HolderSpec timeline(const QString& type, const QString& userId, const QString& timelineId)
{
    HolderSpec spec {.type = type, .arguments = {{QStringLiteral("userId"), userId}}};
    // An empty timelineId is left out instead of being stored empty.
    if (!timelineId.isEmpty())
        spec.arguments.insert(QStringLiteral("timelineId"), timelineId);
    return spec;
}

HolderSpec search(const QString& type, const QString& userId, const std::optional<QString>& query)
{
    HolderSpec spec = timeline(type, userId);
    // An absent query is left out, but a present empty string is still stored.
    if (query)
        spec.arguments.insert(QStringLiteral("query"), *query);
    return spec;
}

QList<HolderSpec> profile(const QString& userId)
{
    // The reversed paged timeline is the only one of the four profile holders without a
    // timelineId.
    return {timeline(QStringLiteral("UserTimelineCubit"), userId, QStringLiteral("userTimeline")),
        timeline(QStringLiteral("UserReversedPagedTimelineCubit"), userId),
        timeline(QStringLiteral("PhotoTimelineCubit"), userId, QStringLiteral("photoTimeline")),
        HolderSpec {
            .type = QStringLiteral("ProfileCubit"), .arguments = {{QStringLiteral("userId"), userId}}}};
}

} // namespace tavlo::holders
