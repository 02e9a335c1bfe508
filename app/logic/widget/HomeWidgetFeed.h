#pragma once

#include "core/errors/Failure.h"
#include "core/util/SerialJobs.h"
#include "data/store/UserAccount.h"
#include "logic/widget/HomeWidgetChannel.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

class Clock;
class NetworkTransport;
class Preferences;
class RecordBoxes;
class SecretItems;
struct CatalogFilters;
struct CatalogUser;

// Keeps the widget's data in the shared container: writes "catalog.json"
// (the accounts with their saved searches and favourite users, and the filter
// rules), shares the accounts' tokens through the secret store (never
// through the container), asks the host to reload the widgets, and empties
// it all when the last account goes. Also writes feed files for a refresh
// without a UI. One for the whole application.
//
// Every read-then-write of the container's files runs in one line of jobs.
// Nothing here throws: failures are logged.
class HomeWidgetFeed {
public:
    // Two catalog writes this close reuse the saved searches of the first.
    static constexpr qint64 kSearchReuseMs = 1'800'000;
    // Feed files fetched this recently are not fetched again unless forced.
    static constexpr qint64 kFeedThrottleMs = 240'000;
    static constexpr int kMaxSources = 8;
    static constexpr int kFeedStatusCount = 20;
    static constexpr int kMaxFeedStatuses = 30;

    HomeWidgetFeed(HostMessenger& messenger, SecretItems& secrets, Preferences& preferences,
        RecordBoxes& boxes, const NetworkTransport& network, const Clock& clock);

    // The periodic rewrite: nothing for no accounts or while a refresh or a
    // feed fetch runs; saved searches are fetched only when they are old.
    QCoro::Task<> refresh(QList<UserAccount> accounts);
    // After the stored accounts or the favourite users changed; with
    // refetchSearches after the saved searches did. Nothing for no accounts.
    QCoro::Task<> catalogChanged(bool refetchSearches = false);
    // Leaves the empty catalog, no feed files, no thumbnails and no shared
    // credentials.
    QCoro::Task<> clear();
    // Ends once every job handed in so far has.
    QCoro::Task<> flush();

    // Fetches the feeds of the sources the host says are configured, for a
    // refresh without a UI; then the caller calls widgetFetchFinished. None
    // when nothing failed; otherwise the first failure (every one is logged),
    // a source that could not be fetched included. Without the host's list of
    // sources it fails and leaves every feed file as it is.
    QCoro::Task<std::optional<Failure>> fetchForWidget(bool force);
    QCoro::Task<> widgetFetchFinished();

    // Runs the job after every job handed in before it has ended.
    template<typename Job> auto serialized(Job job) { return m_jobs.run(std::move(job)); }

private:
    // Clears the busy flag however its holder's work ends.
    class BusyTurn;

    // Writes the catalog in the line of jobs.
    QCoro::Task<> writeCatalog(QList<UserAccount> accounts, bool refetchSearches);
    // Writes the catalog (when the host has a container) and asks for a
    // reload; runs as a job of the line.
    QCoro::Task<> writeCatalogNow(QList<UserAccount> accounts, bool refetchSearches);
    QCoro::Task<> clearNow();
    QCoro::Task<std::optional<Failure>> fetchFeeds(bool force);
    // "home_widget" in the host's container; none without a container.
    QCoro::Task<std::optional<QString>> folder();
    CatalogFilters filterRules() const;
    // Every favourite user, newest first; each account offers them all.
    QList<CatalogUser> favUsers() const;

    HomeWidgetChannel m_channel;
    SecretItems& m_secrets;
    Preferences& m_preferences;
    RecordBoxes& m_boxes;
    const NetworkTransport& m_network;
    const Clock& m_clock;
    SerialJobs m_jobs;
    // Shared by refresh and fetchForWidget.
    bool m_busy = false;
};

} // namespace tavlo
