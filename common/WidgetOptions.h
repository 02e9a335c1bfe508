#pragma once

#include "common/SelectFeedIntent.h"
#include "common/WidgetSource.h"

#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// One choice of a widget's configuration: value is what the configuration
// stores (the title with the internal key hidden behind it), title what the
// list shows.
struct OptionItem {
    QString value;
    QString title;

    bool operator==(const OptionItem&) const = default;
};

// A group of choices; an empty title shows none.
struct OptionSection {
    QString title;
    QList<OptionItem> items;

    bool operator==(const OptionSection&) const = default;
};

// The accounts a widget may show, read from the catalog on every call.
class AccountOptions {
public:
    // One untitled section with every catalog account in catalog order (one
    // empty section when there is none); an account without a name shows and
    // stores its bare id.
    static QList<OptionSection> results();
    // The first catalog account, or nothing when there is none.
    static std::optional<QString> defaultResult();
};

// The sources of the account chosen in the configuration being edited (the
// first catalog account when none is chosen or the chosen one is gone), read
// from the catalog on every call.
class SourceOptions {
public:
    SelectFeedIntent configuration;

    // The public timeline alone in an untitled section, then the saved
    // searches and the favourite users, each in a titled section when the
    // account has any; nothing when the catalog has no accounts.
    QList<OptionSection> results() const;
    // The first catalog account's public timeline, whatever is chosen.
    static std::optional<QString> defaultResult();

    // "Browse around" with the key "<accountId>|browse|".
    static OptionItem publicTimelineItem(const QString& accountId);
    // A saved search (value field: its query) or a favourite user (its user
    // id): shown by name, or by the value field when it has no name.
    static OptionItem makeSourceItem(
        const QString& name, const QString& valueField, const QString& accountId, WidgetSourceKind kind);
};

} // namespace tavlo
