/*
 * Builds the one compose route. Its factory checks that the extra object fits the requested
 * compose type, falling back to a new post, and fills the request from the match, the selected
 * account and the repost-text setting.
 */
#include "shell/router/ComposeRoute.h"

#include "core/log/Logger.h"
#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "data/models/Status.h"
#include "shell/router/RouteMatch.h"

namespace tavlo {
namespace {

// The comparison is exact, so a value of another type that could convert does not count.
template<class T> bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

// The type the extra object allows: the requested one, or "new".
QString checkedType(const QString& requested, const QVariant& extra)
{
    bool fits = false;
    // For example, "reply" with a Draft as extra, or an unknown type such as "quote", leaves fits
    // false, logs a warning and gives "new".
    if (requested == u"new")
        fits = true;
    else if (requested == u"draft")
        fits = holds<Draft>(extra);
    else if (requested == u"reply" || requested == u"repost")
        fits = holds<Status>(extra);
    else if (requested == u"media")
        fits = holds<QList<DroppedMedia>>(extra);
    if (fits)
        return requested;
    logger().warning(
        QStringLiteral("Compose type \"%1\" came without the object it needs; opening a new post")
            .arg(requested));
    return QStringLiteral("new");
}

ComposePageRequest composePage(const RouteMatch& match, const RouteTableContext& context)
{
    // With no selected account the account id is empty, and with no setting callback
    // fullRepostText starts false.
    ComposePageRequest request {.type = checkedType(match.parameter(QStringLiteral("type")), match.extra),
        .accountId = context.accounts.selected ? context.accounts.selected->uniqueId : QString(),
        .text = match.query.text(QStringLiteral("text")),
        .fullRepostText = context.fullRepostTextSetting ? context.fullRepostTextSetting() : false};
    if (request.type == u"draft") {
        request.draft = match.extra.value<Draft>();
        // A draft's own repost-text choice overrides the preference read above.
        request.fullRepostText = request.draft->fullRepostText;
    } else if (request.type == u"reply") {
        request.replyTo = match.extra.value<Status>();
    } else if (request.type == u"repost") {
        request.repostTarget = match.extra.value<Status>();
    } else if (request.type == u"media") {
        request.media = match.extra.value<QList<DroppedMedia>>();
    }
    return request;
}

} // namespace

RouteRef composeRoute(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    // The factory keeps a pointer to the context, so the context must outlive the route.
    return KeyedGoRoute(
        QStringLiteral("compose"), QStringLiteral("/compose/:type"),
        [ctx](const RouteMatch& match) { return composePage(match, *ctx); }, {}, {},
        RouteAttributes {.kind = PageKind::FloatingCard, .presentation = Presentation::Overlay});
}

} // namespace tavlo
