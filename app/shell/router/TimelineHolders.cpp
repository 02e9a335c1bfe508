#include "shell/router/TimelineHolders.h"

#include "logic/timeline/TimelineCubit.h"
#include "shell/router/PageCatalog.h"

namespace tavlo {
namespace {

using Operation = TimelineSource::Operation;
using Paging = TimelineSource::Paging;

struct Kind {
    const char* type;
    Operation operation;
    std::optional<Paging> paging;
};

constexpr Kind kKinds[] {
    {"TimelineCubit", Operation::HomeTimeline, {}},
    {"MentionsCubit", Operation::Mentions, {}},
    {"PublicTimelineCubit", Operation::PublicTimeline, {}},
    {"UserTimelineCubit", Operation::UserTimeline, {}},
    {"UserReversedPagedTimelineCubit", Operation::UserTimeline, Paging::AnchoredPagesOldestFirst},
    {"PhotoTimelineCubit", Operation::PhotoTimeline, {}},
    {"FavoritesTimelineCubit", Operation::Favorites, {}},
    {"UserPagedTimelineCubit", Operation::UserTimeline, Paging::AnchoredPages},
    {"ContextTimelineCubit", Operation::Context, {}},
};

TimelineSource sourceOf(const Kind& kind, const QVariantMap& arguments)
{
    TimelineSource source {.operation = kind.operation,
        .paging = kind.paging.value_or(TimelineSource::pagingOf(kind.operation)),
        .userId = arguments.value(QStringLiteral("userId")).toString(),
        .statusId = arguments.value(QStringLiteral("statusId")).toString(),
        .inReplyToStatusId = arguments.value(QStringLiteral("inReplyToStatusId")).toString()};
    if (arguments.contains(QStringLiteral("query")))
        source.query = arguments.value(QStringLiteral("query")).toString();
    if (arguments.contains(QStringLiteral("startPage")))
        source.startPage = arguments.value(QStringLiteral("startPage")).toInt();
    return source;
}

} // namespace

void registerTimelineHolders(PageCatalog& catalog)
{
    for (const Kind& kind : kKinds) {
        catalog.registerHolder(QString::fromLatin1(kind.type),
            [kind](const HolderSpec& spec, const PageContext& context) -> std::unique_ptr<QObject> {
                if (!context.events)
                    return nullptr;
                const QVariant items = spec.arguments.value(QStringLiteral("initialItems"));
                std::optional<QList<StatusListItem>> initialItems;
                if (items.metaType() == QMetaType::fromType<QList<StatusListItem>>())
                    initialItems = items.value<QList<StatusListItem>>();
                return std::make_unique<TimelineCubit>(context.account, context.repository, *context.events,
                    context.storage, sourceOf(kind, spec.arguments), initialItems,
                    spec.arguments.value(QStringLiteral("timelineId")).toString());
            });
    }
}

} // namespace tavlo
