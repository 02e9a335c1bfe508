#pragma once

#include "common/OrderedJsonObject.h"
#include "common/WidgetSource.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

struct Status;

// A feed file as Tavlo writes it for the widget (the widget reads the same
// members and ignores "version").
class WidgetFeedFile {
public:
    static constexpr int kVersion = 2;

    // {"id", "text" (the parsed text, trimmed), "name", "userId",
    // "createdAt" (milliseconds since 1970), "photo"}; none for a status
    // without a text id or a service date such as "Sun Mar 29 02:30:00 +0000
    // 2026" (logged).
    static std::optional<OrderedJsonObject> entryOf(const Status& status);

    // The feed's title: "" for the public timeline, the query for a search,
    // for a user the first status's author, else the user id.
    static QString titleOf(const WidgetSource& source, const QList<Status>& statuses);

    // {"version", "updatedAt", "accountId", "accountName", "kind", "value",
    // "title", "statuses"}, with at most maxStatuses entries.
    static QByteArray feedJson(const WidgetSource& source, const QString& accountName, const QString& title,
        const QList<OrderedJsonObject>& entries, qint64 updatedAt, int maxStatuses);
};

} // namespace tavlo
