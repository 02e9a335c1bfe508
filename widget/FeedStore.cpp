/*
 * Reads, writes and trims the per-source feed files in an optional folder. It also derives catalog
 * titles, the names of configured feed files, and whether the catalog lists an account. Without a
 * folder, reads give a fresh empty feed, and writes and trims do nothing.
 */
#include "FeedStore.h"

#include "common/AtomicFile.h"
#include "common/FeedSelection.h"
#include "common/WidgetFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace tavlo {

FeedStore::FeedStore(std::optional<QString> folder)
    : m_folder(std::move(folder))
{
}

BrowseFeed FeedStore::cachedFeed(const WidgetSource& source, const std::optional<Catalog>& catalog) const
{
    if (m_folder) {
        QFile file(QDir(*m_folder).filePath(widgetFolder::feedFileName(source.key())));
        // A file that is missing, unreadable or not a valid feed falls through to the empty feed
        // below.
        if (file.open(QIODevice::ReadOnly)) {
            if (std::optional<BrowseFeed> feed = BrowseFeed::fromJson(file.readAll()))
                return *feed;
        }
    }
    BrowseFeed feed;
    feed.accountId = source.accountId;
    feed.kind = source.kind;
    feed.value = source.value;
    feed.title = catalogTitle(source, catalog);
    return feed;
}

void FeedStore::writeFeed(const BrowseFeed& feed, const QString& fileName) const
{
    if (!m_folder)
        return;
    try {
        AtomicFile::write(QDir(*m_folder).filePath(fileName), feed.toJson());
    } catch (const std::exception&) {
        // The next refresh writes it again; the widget shows the last one meanwhile.
    }
}

void FeedStore::trimFeedFiles(const QSet<QString>& configuredFileNames) const
{
    if (!m_folder)
        return;
    QFileInfoList feeds;
    for (const QFileInfo& entry : QDir(*m_folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        if (widgetFolder::isFeedFileName(entry.fileName()) && !AtomicFile::isTemporaryName(entry.fileName()))
            feeds.append(entry);
    }
    // With 15 feed files and 3 configured, the cap is 12 and the excess is 3. The oldest three
    // files that are not configured are removed. The loop may end short when the oldest ones are
    // configured.
    const qsizetype cap = std::max<qsizetype>(kKeptFeedFiles, configuredFileNames.size());
    if (feeds.size() <= cap)
        return;
    std::stable_sort(feeds.begin(), feeds.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    qsizetype excess = feeds.size() - cap;
    for (const QFileInfo& entry : feeds) {
        if (excess == 0)
            break;
        if (configuredFileNames.contains(entry.fileName()))
            continue;
        QFile::remove(entry.filePath());
        --excess;
    }
}

QString catalogTitle(const WidgetSource& source, const std::optional<Catalog>& catalog)
{
    if (source.kind == WidgetSourceKind::Browse)
        return {};
    // A listed user with an empty name, a user who is not listed, or an unknown account all fall
    // back to the raw value.
    if (source.kind == WidgetSourceKind::User && catalog) {
        for (const CatalogAccount& account : catalog->accounts) {
            if (account.id != source.accountId)
                continue;
            for (const CatalogUser& user : account.users) {
                if (user.userId == source.value)
                    return user.name.isEmpty() ? source.value : user.name;
            }
            break;
        }
    }
    return source.value;
}

QSet<QString> configuredFeedFileNames(const QList<WidgetInstance>& instances, const Catalog& catalog)
{
    QSet<QString> names;
    for (const WidgetSource& source : configuredSources(instances, catalog))
        names.insert(widgetFolder::feedFileName(source.key()));
    return names;
}

bool catalogListsAccount(const QString& accountId, const std::optional<Catalog>& catalog)
{
    // With no catalog at all, every account counts as listed.
    if (!catalog)
        return true;
    return std::any_of(catalog->accounts.cbegin(), catalog->accounts.cend(),
        [&accountId](const CatalogAccount& account) { return account.id == accountId; });
}

} // namespace tavlo
