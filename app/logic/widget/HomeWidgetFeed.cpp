/*
 * Keeps the widget folder in the host's shared container in step with the app's accounts. Catalog
 * writes, clearing, feed stores and stale-feed removal are queued on m_jobs, so each
 * read-then-write of the folder runs in hand-in order. refresh, catalogChanged and writeCatalog
 * end in writeCatalogNow, which merges the previous catalog's saved searches with fresh ones and
 * shares credentials; clear ends in clearNow. fetchForWidget guards fetchFeeds with the m_busy
 * flag it shares with refresh. fetchFeeds fetches timelines outside the line, then queues one
 * store job per source. Blocking file work goes to a worker through runOnWorker.
 */
#include "logic/widget/HomeWidgetFeed.h"

#include "common/WidgetCatalog.h"
#include "common/WidgetFolder.h"
#include "core/errors/Checkpoint.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/Clock.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/RecordBoxes.h"
#include "data/http/ApiRepository.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/filter/FilterCubit.h"
#include "logic/filter/FilterState.h"
#include "logic/widget/WidgetFeedFile.h"
#include "logic/widget/WidgetFolderFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tavlo {

// Sets the given flag on construction and clears it on destruction, so the flag drops however the
// holding coroutine returns, throws or is destroyed. Copying is deleted so exactly one object
// clears it.
class HomeWidgetFeed::BusyTurn {
public:
    explicit BusyTurn(bool& busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    ~BusyTurn() { m_busy = false; }
    BusyTurn(const BusyTurn&) = delete;
    BusyTurn& operator=(const BusyTurn&) = delete;

private:
    bool& m_busy;
};

namespace {

QString catalogPath(const QString& folder)
{
    return folder + u'/' + QLatin1String(widgetFolder::kCatalogFile);
}

// Gives none for a missing or unreadable file and for bytes that do not parse as a catalog. Only
// the parse failure is logged here; read logs an unreadable file itself.
std::optional<Catalog> readCatalog(const QString& folder)
{
    const std::optional<QByteArray> text = widgetFolderFiles::read(catalogPath(folder));
    if (!text)
        return std::nullopt;
    std::optional<Catalog> catalog = Catalog::fromJson(*text);
    if (!catalog)
        logger().warning(QStringLiteral("HomeWidgetFeed could not read %1: not a catalog")
                             .arg(QLatin1String(widgetFolder::kCatalogFile)));
    return catalog;
}

// Takes the searches of the first account with that id, so a duplicate id later in the list is
// never read.
QList<CatalogSearch> previousSearches(const std::optional<Catalog>& previous, const QString& accountId)
{
    if (!previous)
        return {};
    for (const CatalogAccount& account : previous->accounts) {
        if (account.id == accountId)
            return account.searches;
    }
    return {};
}

} // namespace

HomeWidgetFeed::HomeWidgetFeed(HostMessenger& messenger, SecretItems& secrets, Preferences& preferences,
    RecordBoxes& boxes, const NetworkTransport& network, const Clock& clock)
    : m_channel(messenger)
    , m_secrets(secrets)
    , m_preferences(preferences)
    , m_boxes(boxes)
    , m_network(network)
    , m_clock(clock)
{
}

QCoro::Task<std::optional<QString>> HomeWidgetFeed::folder()
{
    const std::optional<QString> container = co_await m_channel.sharedContainerPath();
    if (!container)
        co_return std::nullopt;
    co_return widgetFolder::path(*container);
}

QCoro::Task<> HomeWidgetFeed::flush()
{
    const auto nothing = []() -> QCoro::Task<> { co_return; };
    // Works by queueing a job that does nothing behind all earlier ones.
    co_await m_jobs.run(nothing);
}

QCoro::Task<> HomeWidgetFeed::refresh(QList<UserAccount> accounts)
{
    // m_busy is checked and set before any co_await. A refresh or fetchForWidget started while
    // this one still waits in the line therefore returns at once.
    if (accounts.isEmpty() || m_busy)
        co_return;
    const BusyTurn busy(m_busy);
    try {
        co_await writeCatalog(std::move(accounts), false);
    } catch (...) {
        logger().error(QStringLiteral("HomeWidgetFeed refresh error"), std::current_exception());
    }
}

QCoro::Task<> HomeWidgetFeed::catalogChanged(bool refetchSearches)
{
    try {
        // The list as it is stored when the write's turn comes.
        const auto write = [this, refetchSearches]() -> QCoro::Task<> {
            QList<UserAccount> accounts = co_await m_secrets.getAccountList();
            // An empty stored list leaves the catalog file as it is.
            if (!accounts.isEmpty())
                co_await writeCatalogNow(std::move(accounts), refetchSearches);
        };
        co_await m_jobs.run(write);
    } catch (...) {
        logger().error(QStringLiteral("HomeWidgetFeed catalogChanged error"), std::current_exception());
    }
}

QCoro::Task<> HomeWidgetFeed::writeCatalog(QList<UserAccount> accounts, bool refetchSearches)
{
    const auto write
        = [this, accounts, refetchSearches] { return writeCatalogNow(accounts, refetchSearches); };
    co_await m_jobs.run(write);
}

CatalogFilters HomeWidgetFeed::filterRules() const
{
    const FilterState filters = FilterCubit(m_boxes.filters()).createFilterState();
    return {filters.statusIds(), filters.userIds(), filters.keywords()};
}

QList<CatalogUser> HomeWidgetFeed::favUsers() const
{
    QList<FavUser> favUsers;
    // A failed read is logged and leaves the list empty, so the catalog is still written, just
    // without favourite users.
    try {
        favUsers = m_boxes.favUsers().values();
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not read the favourite users"), std::current_exception());
    }
    std::stable_sort(favUsers.begin(), favUsers.end(),
        [](const FavUser& a, const FavUser& b) { return a.createdAt > b.createdAt; });
    QList<CatalogUser> users;
    for (const FavUser& user : std::as_const(favUsers))
        users.append({user.userId, user.name});
    return users;
}

QCoro::Task<> HomeWidgetFeed::writeCatalogNow(QList<UserAccount> accounts, bool refetchSearches)
{
    const std::optional<QString> folderPath = co_await folder();
    // Without a container nothing is written, yet the host is still asked to reload.
    if (!folderPath) {
        co_await m_channel.reloadWidgets();
        co_return;
    }
    const std::optional<Catalog> previous = co_await runOnWorker(&readCatalog, *folderPath);
    const qint64 now = m_clock.currentMSecsSinceEpoch();
    const qint64 previousUpdate = previous ? previous->updatedAt : 0;
    // Example: a previous updatedAt of 1,000,000 and now of 2,000,000 give 1,000,000, under
    // 1,800,000, so searches are reused. With no previous catalog previousUpdate is 0 and the
    // difference is the whole clock reading.
    const bool reuse = !refetchSearches && now - previousUpdate < kSearchReuseMs;

    try {
        // A failure to share credentials is logged and the catalog is written anyway.
        co_await m_secrets.setWidgetCredentials(accounts);
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not share credentials: "), std::current_exception());
    }

    const QList<CatalogUser> users = favUsers();
    Catalog catalog;
    catalog.filters = filterRules();
    // A reusing write keeps the old timestamp, so the window counts from the last write that
    // fetched and repeated reusing writes do not push the next fetch away.
    catalog.updatedAt = reuse ? previousUpdate : now;
    catalog.selectedAccountId = m_preferences.selectedAccountId();
    for (const UserAccount& account : std::as_const(accounts)) {
        CatalogAccount entry {account.uniqueId, account.profile.screenName, account.profile.id, {}, users};
        const QList<CatalogSearch> kept = previousSearches(previous, account.uniqueId);
        // An account with no kept searches is fetched even inside the reuse window.
        if (reuse && !kept.isEmpty()) {
            entry.searches = kept;
        } else {
            ApiRepository repository(account.credentials, m_network);
            const auto fetch = [&] { return repository.apiClient().getSavedSearches(); };
            const Outcome<QList<SavedSearch>> searches = co_await checkpointAsync(fetch);
            if (searches) {
                for (const SavedSearch& search : searches.value())
                    entry.searches.append({search.query, search.name});
            } else {
                logger().warning(
                    QStringLiteral("HomeWidgetFeed getSavedSearches error accountId: ") + account.uniqueId,
                    searches.failure());
                // A failed fetch keeps the previous catalog's searches for this account, possibly
                // none, instead of dropping them.
                entry.searches = kept;
            }
        }
        catalog.accounts.append(entry);
    }
    const QString target = catalogPath(*folderPath);
    const QByteArray text = catalog.toJson();
    co_await runOnWorker(&widgetFolderFiles::write, target, text);
    co_await m_channel.reloadWidgets();
}

QCoro::Task<> HomeWidgetFeed::clear()
{
    try {
        const auto empty = [this] { return clearNow(); };
        // Running in the line keeps the clearing from interleaving with a catalog write or a feed
        // store.
        co_await m_jobs.run(empty);
    } catch (...) {
        logger().error(QStringLiteral("HomeWidgetFeed clear error"), std::current_exception());
    }
}

QCoro::Task<> HomeWidgetFeed::clearNow()
{
    const std::optional<QString> folderPath = co_await folder();
    if (folderPath) {
        const QString target = catalogPath(*folderPath);
        // The empty catalog lists no accounts. A feed store that runs after it finds its account
        // unlisted and writes nothing.
        const QByteArray empty = Catalog().toJson();
        co_await runOnWorker(&widgetFolderFiles::write, target, empty);
        co_await runOnWorker(&widgetFolderFiles::removeFeedsAndThumbnails, *folderPath);
    }
    try {
        // With the last refresh at 0, the next unforced fetch's elapsed time is the whole clock
        // reading, so it is not throttled.
        m_preferences.setHomeWidgetLastRefresh(0);
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not reset the last refresh"), std::current_exception());
    }
    try {
        co_await m_secrets.clearWidgetCredentials();
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not clear shared credentials: "), std::current_exception());
    }
    co_await m_channel.reloadWidgets();
}

QCoro::Task<std::optional<Failure>> HomeWidgetFeed::fetchForWidget(bool force)
{
    // While refresh or another fetch holds m_busy this returns none, so the caller sees success
    // without a fetch.
    if (m_busy)
        co_return std::nullopt;
    const BusyTurn busy(m_busy);
    try {
        co_return co_await fetchFeeds(force);
    } catch (...) {
        logger().error(QStringLiteral("HomeWidgetFeed fetchForWidget error"), std::current_exception());
        co_return Failure::of(std::current_exception());
    }
}

QCoro::Task<std::optional<Failure>> HomeWidgetFeed::fetchFeeds(bool force)
{
    const QList<UserAccount> accounts = co_await m_secrets.getAccountList();
    // No accounts is not a failure: nothing is fetched or removed.
    if (accounts.isEmpty())
        co_return std::nullopt;
    QHash<QString, UserAccount> accountById;
    for (const UserAccount& account : accounts)
        accountById.insert(account.uniqueId, account);

    // Without the host's list nothing is known to be stale: every feed stays.
    const std::optional<QList<WidgetSource>> configured = co_await m_channel.configuredSources();
    if (!configured) {
        co_return Failure::withMessage(Failure::Kind::Internal, AppTexts::errorSomethingWentWrong(),
            QStringLiteral("The host gave no list of the widgets' sources"));
    }
    // Only the first few are fetched, but every placed widget of a signed-in
    // account keeps its feed file and its photos: the widget fetches the rest
    // itself, and would otherwise find its file gone after every refresh.
    QList<WidgetSource> placed;
    // Sources of accounts not signed in are dropped, which also leaves their feed files out of
    // keptNames.
    for (const WidgetSource& source : *configured) {
        if (accountById.contains(source.accountId))
            placed.append(source);
    }
    // Example: with 10 placed sources and kMaxSources 8, the first 8 in the host's order are
    // fetched while all 10 file names are kept.
    const QList<WidgetSource> sources = placed.first(std::min<qsizetype>(placed.size(), kMaxSources));
    const std::optional<QString> folderPath = co_await folder();
    if (!folderPath)
        co_return std::nullopt;
    QSet<QString> keptNames;
    for (const WidgetSource& source : std::as_const(placed))
        keptNames.insert(widgetFolder::feedFileName(source.key()));

    const qint64 now = m_clock.currentMSecsSinceEpoch();
    const bool allPresent = std::all_of(sources.begin(), sources.end(), [&](const WidgetSource& source) {
        return QFileInfo::exists(*folderPath + u'/' + widgetFolder::feedFileName(source.key()));
    });
    // Example: a last refresh at 1,000,000 and now of 1,100,000 give 100,000, under 240,000, so an
    // unforced call with every file present stops here. With no sources all_of is true.
    if (!force && allPresent && now - m_preferences.homeWidgetLastRefresh() < kFeedThrottleMs)
        co_return std::nullopt;

    int written = 0;
    std::optional<Failure> firstFailure;
    for (const WidgetSource& source : std::as_const(sources)) {
        const UserAccount account = accountById.value(source.accountId);
        ApiRepository repository(account.credentials, m_network);
        ApiClient& api = repository.apiClient();
        const auto fetch = [&]() -> QCoro::Task<QList<Status>> {
            // Browse, and any kind the switch does not list, fall through to the public timeline.
            switch (source.kind) {
            case WidgetSourceKind::Search:
                return api.searchPublicTimeline(source.value, kFeedStatusCount, {}, {});
            case WidgetSourceKind::User:
                return api.getUserTimeline(
                    kFeedStatusCount, source.value, QStringLiteral("html"), {}, {}, {});
            case WidgetSourceKind::Browse:
                break;
            }
            return api.getPublicTimeline(kFeedStatusCount, {}, {});
        };
        const Outcome<QList<Status>> fetched = co_await checkpointAsync(fetch);
        // A failed source is logged and skipped; the remaining sources are still fetched and only
        // the first failure is kept.
        if (!fetched) {
            logger().warning(
                QStringLiteral("HomeWidgetFeed fetch error source: ") + source.key(), fetched.failure());
            if (!firstFailure)
                firstFailure = fetched.failure();
            continue;
        }
        const QList<Status>& statuses = fetched.value();
        const auto store = [this, folderPath, source, account, statuses]() -> QCoro::Task<bool> {
            // The catalog is read again at the store's turn, so an account removed while the fetch
            // ran is skipped. A missing or unreadable catalog still lets the feed be written, with
            // empty filter rules.
            const std::optional<Catalog> catalog = co_await runOnWorker(&readCatalog, *folderPath);
            if (catalog
                && std::none_of(catalog->accounts.begin(), catalog->accounts.end(),
                    [&](const CatalogAccount& listed) { return listed.id == source.accountId; }))
                co_return false;
            QList<Status> shown = statuses;
            // User feeds are never filtered. Elsewhere a status is dropped when the filter rules
            // return any decision for it.
            if (source.kind != WidgetSourceKind::User) {
                const CatalogFilters rules = catalog ? catalog->filters : CatalogFilters();
                const FilterState filters(rules.statusIds, rules.userIds, rules.keywords);
                shown.removeIf([&](const Status& status) { return filters.decide(status).has_value(); });
            }
            QList<OrderedJsonObject> entries;
            for (const Status& status : std::as_const(shown)) {
                if (std::optional<OrderedJsonObject> entry = WidgetFeedFile::entryOf(status))
                    entries.append(std::move(*entry));
            }
            const QByteArray feed = WidgetFeedFile::feedJson(source, account.profile.screenName,
                WidgetFeedFile::titleOf(source, statuses), entries, m_clock.currentMSecsSinceEpoch(),
                kMaxFeedStatuses);
            const QString target = *folderPath + u'/' + widgetFolder::feedFileName(source.key());
            co_await runOnWorker(&widgetFolderFiles::write, target, feed);
            co_return true;
        };
        if (co_await m_jobs.run(store))
            ++written;
    }

    const auto removeStale = [folderPath, keptNames]() -> QCoro::Task<> {
        try {
            co_await runOnWorker(&widgetFolderFiles::removeStaleFeeds, *folderPath, keptNames);
        } catch (...) {
            logger().warning(
                QStringLiteral("HomeWidgetFeed could not remove stale feeds: "), std::current_exception());
        }
    };
    co_await m_jobs.run(removeStale);
    // With nothing written, the last refresh, the thumbnails and the reload are left alone, so the
    // next unforced call is not throttled.
    if (written == 0)
        co_return firstFailure;
    // A throw here is not caught locally; fetchForWidget turns it into the result.
    m_preferences.setHomeWidgetLastRefresh(m_clock.currentMSecsSinceEpoch());
    try {
        // Pruning uses keptNames, the feeds of every placed source, so photos of placed but
        // unfetched sources stay.
        co_await runOnWorker(&widgetFolderFiles::pruneThumbnails, *folderPath, keptNames);
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed could not prune thumbnails: "), std::current_exception());
    }
    co_await m_channel.reloadWidgets();
    co_return firstFailure;
}

QCoro::Task<> HomeWidgetFeed::widgetFetchFinished()
{
    try {
        co_await m_channel.refreshFinished();
    } catch (...) {
        logger().warning(QStringLiteral("HomeWidgetFeed refreshFinished failed: "), std::current_exception());
    }
}

} // namespace tavlo
