#pragma once

#include "BrowseFeed.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace tavlo {

// "fluttertavlo://x-callback-url/widget/open?accountId=…&kind=…&value=…"
// followed by the extra items (the tapped "statusId"). Every value is
// percent-encoded as a whole, so "&", "=", "|", "+" and spaces in a query
// stay inside their item. Nothing when no valid URL comes out.
std::optional<QUrl> widgetOpenURL(
    const BrowseFeed& feed, const QList<std::pair<QString, QString>>& extraItems = {});

} // namespace tavlo
