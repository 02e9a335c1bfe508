/*
 * Builds the widget-open callback URL from the feed's account, kind and value, followed by any
 * extra items, percent-encoding every name and value. A URL that fails strict parsing gives
 * nothing.
 */
#include "WidgetOpenUrl.h"

#include "common/PercentEncoding.h"

namespace tavlo {

std::optional<QUrl> widgetOpenURL(
    const BrowseFeed& feed, const QList<std::pair<QString, QString>>& extraItems)
{
    QList<std::pair<QString, QString>> items {{QStringLiteral("accountId"), feed.accountId},
        {QStringLiteral("kind"), widgetSourceKindText(feed.kind)}, {QStringLiteral("value"), feed.value}};
    items.append(extraItems);
    QStringList query;
    for (const auto& [name, value] : items)
        query.append(percentEncodeComponent(name) + u'=' + percentEncodeComponent(value));
    const QUrl url(
        QStringLiteral("fluttertavlo://x-callback-url/widget/open?") + query.join(u'&'), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace tavlo
