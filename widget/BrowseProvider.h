#pragma once

#include "BrowseFeed.h"
#include "FanfouClient.h"
#include "FeedStore.h"
#include "ThumbnailCache.h"

#include "common/SelectFeedIntent.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSize>

#include <functional>

namespace tavlo {

// The sizes a widget comes in.
enum class WidgetFamily { Small, Medium, Large, ExtraLarge, ExtraLargePortrait };

// How many statuses a widget of the family shows: 1, 3, 9, 18 and 14.
int statusCount(WidgetFamily family);
// The drawn size of a widget of the family, in device-independent pixels.
QSize widgetFamilySize(WidgetFamily family);
// "small", "medium", "large", "extra-large", "extra-large-portrait".
QString widgetFamilyText(WidgetFamily family);
std::optional<WidgetFamily> widgetFamilyFromText(const QString& text);

// What a widget draws from a date on.
struct BrowseEntry {
    QDateTime date;
    BrowseFeed feed;
    // The first statuses of the feed, as many as the widget shows.
    QList<BrowseStatus> statuses;
};

struct BrowseTimeline {
    QList<BrowseEntry> entries;
    // When to ask for a new timeline.
    QDateTime reloadAfter;
};

// Decides per widget whether its feed file is fresh or needs one fetch, and
// hands out the same statuses at staggered dates, so relative times age in
// the cells without the network. Keeps nothing in memory between calls.
class BrowseProvider {
public:
    using Clock = std::function<QDateTime()>;
    // The catalog Tavlo last wrote, read afresh; nothing when there is none.
    using CatalogReader = std::function<std::optional<Catalog>()>;

    static constexpr qint64 kFreshSeconds = 600;
    static constexpr qint64 kEmptyRetrySeconds = 900;
    static constexpr qint64 kRecentAgeSeconds = 3600;

    BrowseProvider(FanfouClient& client, const FeedStore& feeds, const ThumbnailCache& thumbnails,
        CatalogReader catalog, Clock clock);

    // The feed files of the sources placed widgets show, which the trim keeps.
    void setConfiguredFeedFiles(QSet<QString> fileNames) { m_configuredFeedFiles = std::move(fileNames); }

    BrowseEntry placeholder() const;
    // From the feed file alone; never touches the network.
    BrowseEntry snapshot(const SelectFeedIntent& configuration, WidgetFamily family) const;
    QCoro::Task<BrowseTimeline> timeline(SelectFeedIntent configuration, WidgetFamily family);
    // The cached feed while it is fresh, else one fetch merged into it and
    // written back. Never fails.
    QCoro::Task<BrowseFeed> loadFeed(SelectFeedIntent configuration);

    // Every minute for ten minutes, then every five up to 55 minutes for a
    // newest status younger than an hour; every 15 minutes up to 45 otherwise.
    static QList<qint64> entryOffsets(qint64 ageSeconds);

private:
    std::optional<WidgetSource> resolve(const SelectFeedIntent& configuration) const;
    bool isFresh(const BrowseFeed& feed, const QDateTime& now) const;

    FanfouClient& m_client;
    const FeedStore& m_feeds;
    const ThumbnailCache& m_thumbnails;
    CatalogReader m_catalog;
    Clock m_clock;
    QSet<QString> m_configuredFeedFiles;
};

} // namespace tavlo
