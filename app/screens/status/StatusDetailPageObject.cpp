/*
 * Builds the status detail page's state: a conversation holder for the target status and, for a
 * repost, a second one for the original status. Each holder is seeded with the item the request
 * brought, when there is one.
 */
#include "screens/status/StatusDetailPageObject.h"

#include "shell/router/TimelineHolders.h"

namespace tavlo {

namespace {

using Operation = TimelineSource::Operation;

// The conversation around one status, showing first the status the link
// brought along, if any.
TimelineHolderSpec conversation(const PageContext& context, const QString& statusId,
    const QString& inReplyToStatusId, const StatusListItem* shown)
{
    // The conversation is loaded for the signed-in account, anchored at the status and the status
    // it replies to; an empty parent id means none was given.
    TimelineHolderSpec spec {.source = {.operation = Operation::Context,
                                 .userId = context.account.profile.id,
                                 .statusId = statusId,
                                 .inReplyToStatusId = inReplyToStatusId}};
    // The holder starts with the shown item as its only item instead of empty.
    if (shown)
        spec.initialItems = QList<StatusListItem> {*shown};
    return spec;
}

} // namespace

StatusDetailPageObject::StatusDetailPageObject(
    const StatusDetailPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_context(makeTimelineHolder(
          conversation(context, request.targetId, request.inReplyToStatusId.value_or(QString()),
              request.item ? &*request.item : nullptr),
          context, this))
    , m_originalContext(nullptr)
    , m_statusId(request.targetId)
    , m_originalStatusId(request.repostStatusId.value_or(QString()))
    , m_showOriginal(request.showOriginal && !m_originalStatusId.isEmpty())
    , m_filters(context.filters)
    , m_favorites(context.favorites)
    , m_activity(context.activity)
{
    // Only a repost gets a second holder, seeded with the request item's repost item when present;
    // otherwise the original context stays null.
    if (!m_originalStatusId.isEmpty())
        m_originalContext = makeTimelineHolder(conversation(context, m_originalStatusId, {},
                                                   request.item ? request.item->repostItem() : nullptr),
            context, this);
}

StatusDetailPageObject::~StatusDetailPageObject() = default;

} // namespace tavlo
