#include "shell/router/ComposeRoute.h"

#include "core/log/Logger.h"
#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "data/models/Status.h"
#include "shell/router/RouteMatch.h"

namespace tavlo {
namespace {

template<class T> bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

// The type the extra object allows: the requested one, or "new".
QString checkedType(const QString& requested, const QVariant& extra)
{
    bool fits = false;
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

PageSpec composePage(const RouteMatch& match, const RouteTableContext& context)
{
    const QString type = checkedType(match.parameter(QStringLiteral("type")), match.extra);
    QVariantMap arguments {{QStringLiteral("type"), type},
        {QStringLiteral("accountId"),
            context.accounts.selected ? context.accounts.selected->uniqueId : QString()},
        {QStringLiteral("text"), match.query.text(QStringLiteral("text"))}};
    bool fullRepostText = context.fullRepostTextSetting ? context.fullRepostTextSetting() : false;
    if (type == u"draft") {
        arguments.insert(QStringLiteral("draft"), match.extra);
        fullRepostText = match.extra.value<Draft>().fullRepostText;
    } else if (type == u"reply") {
        arguments.insert(QStringLiteral("replyTo"), match.extra);
    } else if (type == u"repost") {
        arguments.insert(QStringLiteral("repostTarget"), match.extra);
    } else if (type == u"media") {
        arguments.insert(QStringLiteral("media"), match.extra);
    }
    arguments.insert(QStringLiteral("fullRepostText"), fullRepostText);
    return PageSpec {.page = QStringLiteral("ComposePage"),
        .arguments = {{QStringLiteral("type"), type}},
        .holders = {HolderSpec {.type = QStringLiteral("ComposeCubit"), .arguments = arguments}}};
}

} // namespace

RouteRef composeRoute(const RouteTableContext& context)
{
    const RouteTableContext* ctx = &context;
    return KeyedGoRoute(
        QStringLiteral("compose"), QStringLiteral("/compose/:type"),
        [ctx](const RouteMatch& match) { return composePage(match, *ctx); }, {}, {},
        RouteAttributes {.kind = PageKind::FloatingCard, .presentation = Presentation::Overlay});
}

} // namespace tavlo
