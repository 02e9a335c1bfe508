/*
 * Maps widget families to status counts, pixel sizes and text names, and builds what a widget
 * draws for a configured feed. resolve turns the intent into a source, using the catalog read
 * afresh. snapshot reads only the feed file. loadFeed serves the cached feed while it is fresh;
 * otherwise it fetches once, merges the result, writes it back and trims the folder. timeline
 * calls loadFeed, repeats the same first statuses at offsets chosen from the first status's age,
 * and prefetches their thumbnails.
 */
#include "BrowseProvider.h"

#include "common/FeedSelection.h"

#include "common/WidgetFolder.h"

#include <cmath>

namespace tavlo {

// Any value outside the five families falls through the switch to 3, the medium count.
int statusCount(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Small:
        return 1;
    case WidgetFamily::Medium:
        return 3;
    case WidgetFamily::Large:
        return 9;
    case WidgetFamily::ExtraLarge:
        return 18;
    case WidgetFamily::ExtraLargePortrait:
        return 14;
    }
    return 3;
}

QSize widgetFamilySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Small:
        return {170, 170};
    case WidgetFamily::Medium:
        return {364, 170};
    case WidgetFamily::Large:
        return {364, 382};
    case WidgetFamily::ExtraLarge:
        return {752, 382};
    case WidgetFamily::ExtraLargePortrait:
        return {364, 752};
    }
    return {364, 170};
}

QString widgetFamilyText(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::Small:
        return QStringLiteral("small");
    case WidgetFamily::Medium:
        return QStringLiteral("medium");
    case WidgetFamily::Large:
        return QStringLiteral("large");
    case WidgetFamily::ExtraLarge:
        return QStringLiteral("extra-large");
    case WidgetFamily::ExtraLargePortrait:
        return QStringLiteral("extra-large-portrait");
    }
    return QStringLiteral("medium");
}

// Compares each family's text exactly and case-sensitively, so "Small" gives nothing.
std::optional<WidgetFamily> widgetFamilyFromText(const QString& text)
{
    for (const WidgetFamily family : {WidgetFamily::Small, WidgetFamily::Medium, WidgetFamily::Large,
             WidgetFamily::ExtraLarge, WidgetFamily::ExtraLargePortrait}) {
        if (widgetFamilyText(family) == text)
            return family;
    }
    return std::nullopt;
}

BrowseProvider::BrowseProvider(FanfouClient& client, const FeedStore& feeds, const ThumbnailCache& thumbnails,
    CatalogReader catalog, Clock clock)
    : m_client(client)
    , m_feeds(feeds)
    , m_thumbnails(thumbnails)
    , m_catalog(std::move(catalog))
    , m_clock(std::move(clock))
{
}

std::optional<WidgetSource> BrowseProvider::resolve(const SelectFeedIntent& configuration) const
{
    // defaultCatalog() stands in when the reader gives nothing.
    return resolveSelection(configuration, m_catalog().value_or(defaultCatalog()));
}

BrowseEntry BrowseProvider::placeholder() const
{
    return {m_clock(), BrowseFeed::empty(), {}};
}

BrowseEntry BrowseProvider::snapshot(const SelectFeedIntent& configuration, WidgetFamily family) const
{
    const std::optional<WidgetSource> source = resolve(configuration);
    const BrowseFeed feed = source ? m_feeds.cachedFeed(*source, m_catalog()) : BrowseFeed::empty();
    // A large widget with 5 cached statuses gets min(9, 5) = 5 of them.
    return {
        m_clock(), feed, feed.statuses.first(std::min<qsizetype>(statusCount(family), feed.statuses.size()))};
}

bool BrowseProvider::isFresh(const BrowseFeed& feed, const QDateTime& now) const
{
    // A feed dated in the future (a clock set back) is fetched again rather
    // than trusted until the clock catches up.
    const double age = double(now.toMSecsSinceEpoch()) - feed.updatedAt;
    // An empty feed is never fresh. A feed written 599 s ago has an age of 599000 ms, which is
    // under 600000, so it is served; at 600 s it is fetched again.
    return !feed.statuses.isEmpty() && age >= 0 && age < double(kFreshSeconds) * 1000;
}

QCoro::Task<BrowseFeed> BrowseProvider::loadFeed(SelectFeedIntent configuration)
{
    const std::optional<WidgetSource> source = resolve(configuration);
    if (!source)
        co_return BrowseFeed::empty();
    const BrowseFeed cached = m_feeds.cachedFeed(*source, m_catalog());
    // The cached file is read first, but if the catalog no longer lists the account, the result is
    // an empty feed and no fetch.
    if (!catalogListsAccount(source->accountId, m_catalog()))
        co_return BrowseFeed::empty();
    if (isFresh(cached, m_clock()))
        co_return cached;
    const std::optional<Catalog> catalog = m_catalog();
    const CatalogFilters filters = catalog ? catalog->filters : CatalogFilters {};
    const std::optional<QList<BrowseStatus>> statuses = co_await m_client.fetchStatuses(*source, filters);
    // A failed request or an empty page keeps the cached feed, stale or empty, and writes nothing.
    if (!statuses || statuses->isEmpty())
        co_return cached;
    BrowseFeed feed = cached;
    const QString title = catalogTitle(*source, m_catalog());
    // The title changes only when the catalog names the source differently from its raw value.
    if (!title.isEmpty() && title != source->value)
        feed.title = title;
    feed.statuses = *statuses;
    feed.updatedAt = double(m_clock().toMSecsSinceEpoch());
    // The file name comes from the cached feed's account, kind and value.
    const WidgetSource written {cached.accountId, cached.kind, cached.value};
    m_feeds.writeFeed(feed, widgetFolder::feedFileName(written.key()));
    m_feeds.trimFeedFiles(m_configuredFeedFiles);
    co_return feed;
}

QCoro::Task<BrowseTimeline> BrowseProvider::timeline(SelectFeedIntent configuration, WidgetFamily family)
{
    const BrowseFeed feed = co_await loadFeed(std::move(configuration));
    const QDateTime now = m_clock();
    // With nothing to show, one entry dated now is returned, and a new timeline is asked for after
    // 15 minutes.
    if (feed.statuses.isEmpty())
        co_return BrowseTimeline {{{now, feed, {}}}, now.addSecs(kEmptyRetrySeconds)};
    const QList<BrowseStatus> shown
        = feed.statuses.first(std::min<qsizetype>(statusCount(family), feed.statuses.size()));
    // Age is in whole seconds. A createdAt of 0, from a date that did not parse, gives a huge age
    // and so the sparse offsets.
    const qint64 age
        = qint64(std::floor((double(now.toMSecsSinceEpoch()) - feed.statuses.first().createdAt) / 1000));
    BrowseTimeline timeline;
    QList<BrowseStatus> prefetched;
    for (const qint64 offset : entryOffsets(age)) {
        timeline.entries.append({now.addSecs(offset), feed, shown});
        prefetched += shown;
    }
    co_await m_thumbnails.prefetchThumbnails(prefetched);
    // entryOffsets always yields offset 0, so entries is never empty here. Reload falls at now +
    // 3300 s for a young status and at now + 2700 s otherwise.
    timeline.reloadAfter = timeline.entries.last().date;
    co_return timeline;
}

// For an age of 120 s the offsets are 0, 60, …, 540 and then 600, 900, …, 3300, twenty in all. For
// 4000 s they are 0, 900, 1800, 2700.
QList<qint64> BrowseProvider::entryOffsets(qint64 ageSeconds)
{
    QList<qint64> offsets;
    if (ageSeconds < kRecentAgeSeconds) {
        for (qint64 offset = 0; offset < 600; offset += 60)
            offsets.append(offset);
        for (qint64 offset = 600; offset < kRecentAgeSeconds; offset += 300)
            offsets.append(offset);
    } else {
        for (qint64 offset = 0; offset < kRecentAgeSeconds; offset += 900)
            offsets.append(offset);
    }
    return offsets;
}

} // namespace tavlo
