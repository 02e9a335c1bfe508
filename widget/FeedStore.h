#pragma once

#include "BrowseFeed.h"

#include "common/WidgetCatalog.h"
#include "common/WidgetInstances.h"
#include "common/WidgetSource.h"

#include <QSet>
#include <QString>

#include <optional>

namespace tavlo {

// The widget's feed files in the shared "home_widget" folder: one per source,
// named by its key, replaced whole so Tavlo and other widgets reading them
// never see half a file.
class FeedStore {
public:
    static constexpr int kKeptFeedFiles = 12;

    // folder: "home_widget", or nothing when there is no container.
    explicit FeedStore(std::optional<QString> folder);

    // The source's feed file as it is, else an empty feed of the source
    // titled from the catalog. Never fails.
    BrowseFeed cachedFeed(const WidgetSource& source, const std::optional<Catalog>& catalog) const;

    // Writes the feed atomically (0600); failures are ignored.
    void writeFeed(const BrowseFeed& feed, const QString& fileName) const;

    // Keeps the feed files of the configured sources and the most recently
    // written others, max(12, configured) files in all. Temporary files of a
    // write in progress, here or in Tavlo, are never counted or deleted.
    void trimFeedFiles(const QSet<QString>& configuredFileNames) const;

    const std::optional<QString>& folder() const { return m_folder; }

private:
    std::optional<QString> m_folder;
};

// "" for the public timeline, the query for a search, for a user the name
// the catalog gives the account's favourite user, else the user id.
QString catalogTitle(const WidgetSource& source, const std::optional<Catalog>& catalog);

// The feed files of the sources the placed widgets show.
QSet<QString> configuredFeedFileNames(const QList<WidgetInstance>& instances, const Catalog& catalog);

// False only when a catalog exists and lists no account with this id.
bool catalogListsAccount(const QString& accountId, const std::optional<Catalog>& catalog);

} // namespace tavlo
