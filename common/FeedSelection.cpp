/*
 * Picks the source a widget shows from its stored configuration, and collects the distinct sources
 * that all placed widgets need.
 */
#include "common/FeedSelection.h"

#include "common/OptionKey.h"

namespace tavlo {

namespace {

WidgetSource publicTimeline(const QString& accountId)
{
    return {accountId, WidgetSourceKind::Browse, QString()};
}

} // namespace

std::optional<WidgetSource> resolveSelection(const SelectFeedIntent& configuration, const Catalog& catalog)
{
    // The account and source arrive as encoded option values and are decoded before they are
    // compared or parsed.
    const std::optional<QString> account
        = configuration.accountId ? std::optional(decodeOptionKey(*configuration.accountId)) : std::nullopt;
    if (configuration.sourceKey) {
        const std::optional<WidgetSource> source = parseSourceKey(decodeOptionKey(*configuration.sourceKey));
        // A parsed source counts only when no account was chosen or when it belongs to that
        // account; otherwise the account's public timeline wins.
        if (source && (!account || source->accountId == *account))
            return source;
    }
    if (account)
        return publicTimeline(*account);
    if (catalog.accounts.isEmpty())
        return std::nullopt;
    return publicTimeline(catalog.accounts.first().id);
}

QList<WidgetSource> configuredSources(const QList<WidgetInstance>& instances, const Catalog& catalog)
{
    QList<WidgetSource> sources;
    for (const WidgetInstance& instance : instances) {
        const std::optional<WidgetSource> source = resolveSelection(instance.configuration, catalog);
        // Duplicates are dropped by WidgetSource equality, keeping the order of first placement; a
        // widget whose configuration resolves to nothing adds nothing.
        if (source && !sources.contains(*source))
            sources.append(*source);
    }
    return sources;
}

} // namespace tavlo
