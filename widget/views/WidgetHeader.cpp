/*
 * Picks the header's title and symbol name for a feed. The title falls back from the feed's own
 * title, to its value (except for browse feeds), to the shared browse text.
 */
#include "WidgetHeader.h"

#include "common/WidgetTexts.h"

namespace tavlo {

QString displayTitle(const BrowseFeed& feed)
{
    if (!feed.title.isEmpty())
        return feed.title;
    if (feed.kind != WidgetSourceKind::Browse && !feed.value.isEmpty())
        return feed.value;
    return widgetTexts::browseAround();
}

QString headerSymbol(WidgetSourceKind kind)
{
    switch (kind) {
    case WidgetSourceKind::Browse:
        return QStringLiteral("globe");
    case WidgetSourceKind::Search:
        return QStringLiteral("magnifyingglass");
    case WidgetSourceKind::User:
        return QStringLiteral("person.fill");
    }
    return QStringLiteral("globe");
}

} // namespace tavlo
