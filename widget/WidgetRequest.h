#pragma once

#include "BrowseProvider.h"

#include "common/SelectFeedIntent.h"
#include "common/WidgetInstances.h"

#include <QString>

#include <optional>

namespace tavlo {

// One thing asked of the running widget process, by its command line or by a
// second start over the session bus. Made only by the checks below, so a
// request names a known size, option values the option lists offer now and a
// placed widget: never a path or any other text of the asker's choosing.
struct WidgetRequest {
    enum class Kind { Add, Edit, Remove, Reload, Compose };

    Kind kind = Kind::Reload;
    // With Add: the new widget's size and choices (both values as the
    // account and source lists store them; unset for the default ones).
    WidgetFamily family = WidgetFamily::Medium;
    SelectFeedIntent configuration {};
    // With Edit and Remove: the placed widget.
    QString instanceId {};

    bool operator==(const WidgetRequest&) const = default;

    static WidgetRequest plain(Kind kind) { return WidgetRequest {.kind = kind}; }

    // A new widget. family: "small", "medium", "large", "extra-large" or
    // "extra-large-portrait". account: an account id of Tavlo's catalog or
    // its option value; source: a source key (or its option value) that the
    // account's source list offers. A source alone brings its own account.
    // Empty texts leave the choice unset. Nothing, with error set, otherwise.
    static std::optional<WidgetRequest> add(
        const QString& family, const QString& account, const QString& source, QString* error);
    // Edit or Remove of a widget that placed holds.
    static std::optional<WidgetRequest> onInstance(
        Kind kind, const QString& instanceId, const QList<WidgetInstance>& placed, QString* error);
};

} // namespace tavlo
