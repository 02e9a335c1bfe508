/*
 * Builds the account and source choice lists for a widget's configuration from the catalog, which
 * every call reloads. Each choice value is encodeOptionKey of a display title and an internal key:
 * the account id for accounts, a WidgetSource key for sources. SourceOptions::results follows the
 * account chosen in its configuration, decoding that stored value back to an id to find it.
 */
#include "common/WidgetOptions.h"

#include "common/OptionKey.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetTexts.h"

namespace tavlo {

QList<OptionSection> AccountOptions::results()
{
    OptionSection section;
    for (const CatalogAccount& account : loadCatalog().accounts) {
        // encodeOptionKey pairs the name with the id, so the id can later be decoded from the
        // stored value. The title falls back to the id when the name is empty.
        section.items.append(
            {encodeOptionKey(account.name, account.id), account.name.isEmpty() ? account.id : account.name});
    }
    return {section};
}

std::optional<QString> AccountOptions::defaultResult()
{
    const Catalog catalog = loadCatalog();
    if (catalog.accounts.isEmpty())
        return std::nullopt;
    const CatalogAccount& first = catalog.accounts.first();
    return encodeOptionKey(first.name, first.id);
}

QList<OptionSection> SourceOptions::results() const
{
    // Loaded once, so the first account, the chosen one and their lists all come from the same
    // file contents.
    const Catalog catalog = loadCatalog();
    if (catalog.accounts.isEmpty())
        return {};
    // Points into the local catalog's list and stays valid for the rest of this call, because
    // catalog lives that long.
    const CatalogAccount* account = &catalog.accounts.first();
    if (configuration.accountId) {
        // Only the decoded id is compared, so a renamed account still matches. An id no longer in
        // the catalog leaves the first account in place.
        const QString chosen = decodeOptionKey(*configuration.accountId);
        for (const CatalogAccount& candidate : catalog.accounts) {
            if (candidate.id == chosen) {
                account = &candidate;
                break;
            }
        }
    }

    QList<OptionSection> sections {{QString(), {publicTimelineItem(account->id)}}};
    if (!account->searches.isEmpty()) {
        OptionSection searches {widgetTexts::savedSearches(), {}};
        for (const CatalogSearch& search : account->searches)
            searches.items.append(
                makeSourceItem(search.name, search.query, account->id, WidgetSourceKind::Search));
        sections.append(searches);
    }
    if (!account->users.isEmpty()) {
        OptionSection users {widgetTexts::favouriteUsers(), {}};
        for (const CatalogUser& user : account->users)
            users.items.append(makeSourceItem(user.name, user.userId, account->id, WidgetSourceKind::User));
        sections.append(users);
    }
    return sections;
}

std::optional<QString> SourceOptions::defaultResult()
{
    const Catalog catalog = loadCatalog();
    if (catalog.accounts.isEmpty())
        return std::nullopt;
    // This is the same call that builds the first item of results() for the first account, so the
    // default equals that choice exactly.
    return publicTimelineItem(catalog.accounts.first().id).value;
}

OptionItem SourceOptions::publicTimelineItem(const QString& accountId)
{
    const QString title = widgetTexts::browseAround();
    return {
        encodeOptionKey(title, WidgetSource {accountId, WidgetSourceKind::Browse, QString()}.key()), title};
}

OptionItem SourceOptions::makeSourceItem(
    const QString& name, const QString& valueField, const QString& accountId, WidgetSourceKind kind)
{
    // For example, a search with no name and the query "rain" shows "rain" and keys as
    // "<accountId>|search|rain".
    const QString display = name.isEmpty() ? valueField : name;
    return {encodeOptionKey(display, WidgetSource {accountId, kind, valueField}.key()), display};
}

} // namespace tavlo
