#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// What a widget shows: the public timeline, a saved search or a favourite user.
enum class WidgetSourceKind { Browse = 0, Search = 1, User = 2 };

// "browse", "search" or "user".
QString widgetSourceKindText(WidgetSourceKind kind);
std::optional<WidgetSourceKind> widgetSourceKindFromText(const QString& text);

// One configured source: an account, a kind and its value (the query, the
// user id, or "" for the public timeline).
struct WidgetSource {
    QString accountId;
    WidgetSourceKind kind = WidgetSourceKind::Browse;
    QString value;

    // Account id, "|", the kind's text, "|", the value; it names the feed file.
    QString key() const;

    // Sources are the same source when their keys are.
    bool operator==(const WidgetSource& other) const { return key() == other.key(); }
};

// The source a key names, or none: three parts split at the first two "|"
// (the value may hold more), a non-empty account id, a kind written exactly as
// key() writes it, and a non-empty value unless the kind is browse.
std::optional<WidgetSource> parseSourceKey(const QString& key);

} // namespace tavlo
