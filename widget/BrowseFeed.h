#pragma once

#include "common/WidgetSource.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// One status as the widget shows it.
struct BrowseStatus {
    QString id;
    // Plain text, already cleaned of markup.
    QString text;
    QString name;
    QString userId;
    // Milliseconds since 1970; 0 when the service gave no readable date.
    double createdAt = 0;
    // "" when the status has no photo.
    QString photo;

    bool operator==(const BrowseStatus&) const = default;
};

// The last page of one source, as kept in its feed file.
struct BrowseFeed {
    QString accountId;
    QString accountName;
    WidgetSourceKind kind = WidgetSourceKind::Browse;
    QString value;
    QString title;
    // Newest first, as the service answered.
    QList<BrowseStatus> statuses;
    // Milliseconds since 1970 of the fetch; 0 for a feed never fetched.
    double updatedAt = 0;

    static BrowseFeed empty() { return {}; }

    // Compact JSON with all seven members, each status with all six.
    QByteArray toJson() const;
    // None when the text is not a feed: a member of the wrong type, a kind
    // other than the three, or a status without a text "id". Absent or null
    // members read as empty; unknown ones (Tavlo's "version") are ignored.
    static std::optional<BrowseFeed> fromJson(const QByteArray& text);

    bool operator==(const BrowseFeed&) const = default;
};

} // namespace tavlo
