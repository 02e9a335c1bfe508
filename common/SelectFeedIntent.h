#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// One widget's configuration: the option values chosen for its account and
// its source (display text with the key hidden behind it, see OptionKey.h),
// each unset until the user chooses. The option lists come from
// AccountOptions and SourceOptions (WidgetOptions.h).
struct SelectFeedIntent {
    std::optional<QString> accountId;
    std::optional<QString> sourceKey;

    // Chooses an account. A source of another account gives way to the
    // chosen account's public timeline: otherwise a source chosen earlier, or
    // the default one of the first account, would keep showing an account
    // the user has just left.
    void chooseAccount(const QString& accountOption);

    bool operator==(const SelectFeedIntent&) const = default;
};

} // namespace tavlo
