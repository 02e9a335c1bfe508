#pragma once

#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "data/store/UserAccount.h"
#include "logic/base/HydratedCubit.h"
#include "logic/timeline/TimelinePosition.h"
#include "logic/timeline/TimelineRequests.h"
#include "logic/timeline/TimelineSource.h"
#include "logic/timeline/TimelineState.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The state holder of one timeline, whatever its source. Merges fetched
// pages, removes duplicates by the numeric status id, marks a possible hole
// after a full refresh with a gap item, fills gaps on request, drops
// statuses the account deletes, and stores the head of the list per account
// so that the timeline opens with its last content.
//
// Every load belongs to a generation. Starting over (another query, another
// page to start at, an emptied list) begins a new one: the answers of older
// loads are dropped, and their busy flags no longer hold up the next load.
class TimelineCubit : public HydratedCubit<TimelineState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::TimelineState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(QVariant totalStatuses READ totalStatusesValue NOTIFY stateChanged)

public:
    // Lets the page commit a refresh when it is ready to keep its reading
    // position: call apply exactly once.
    using OnRefresh = std::function<void(std::function<void()> apply, bool hasNewItems)>;

    struct FetchOptions {
        int count = kPageSize;
        bool detectGapOnRefresh = false;
        // False loads older items, which is also how a list loads first.
        bool isRefresh = false;
        OnRefresh onRefresh;
    };

    static constexpr int kPageSize = TimelineRequests::kFullPage;
    // At most this many items are stored, and only those before the first gap.
    static constexpr int kMaxStoredItems = 300;

    // timelineId names the stored state ("homeTimeline", "mentions", ...) in
    // the account's storage; without one the timeline is never stored.
    TimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, EventStreamService& events,
        std::shared_ptr<CubitStorage> storage, TimelineSource source,
        std::optional<QList<StatusListItem>> initialStatusList = std::nullopt, QString timelineId = {},
        QObject* parent = nullptr);
    ~TimelineCubit() override;

    // The new items of the fetched page, or nothing when the call was
    // ignored (already busy, nothing loaded yet, no more items), failed, or
    // its answer came after the timeline started over.
    QCoro::Task<std::optional<QList<StatusListItem>>> fetchTimeline(FetchOptions options);
    // The account whose timeline this is.
    const UserAccount& account() const { return m_account; }
    // Fills the gap of the gap item with this key.
    QCoro::Task<> loadGap(QString gapKey);
    // Unless busy, empties the list and starts paging over.
    Q_INVOKABLE void clearTimeline();
    // Ignores an empty query and a source that cannot search; another query
    // than the current one starts over with an empty list. The caller loads
    // afterwards.
    Q_INVOKABLE void updateSearch(const QString& query);
    // Unless busy, starts over at the page (from 1) and loads it.
    Q_INVOKABLE void goToPage(int page);
    void close() override;

    // For QML: start a refresh (newer items) or a load of older items.
    Q_INVOKABLE void load(bool isRefresh, bool detectGapOnRefresh = false);
    Q_INVOKABLE void fillGap(const QString& gapKey);

    // The key a timeline of the account is stored under: the account's
    // unique id, the timeline id, "-" and the user whose timeline it is.
    static QString storageKey(const QString& uniqueId, const QString& timelineId, const QString& userId);
    QString storageToken() const override;

    const TimelineSource& source() const { return m_source; }
    const QString& timelineId() const { return m_timelineId; }
    // The page the next load asks for, for timelines that page by number.
    int currentPage() const { return m_position.page; }
    QVariant totalStatusesValue() const;

protected:
    QString storagePrefix() const override;
    Encoder encoder() const override;
    std::optional<TimelineState> fromJson(const QJsonValue& json) const override;
    bool storedPartChanged(const TimelineState& previous, const TimelineState& next) const override;

private:
    bool isBusy() const { return state().isRefreshing || state().isLoadingMore; }
    // A new generation with an empty list, paging from the position.
    void startOver(TimelinePosition position);
    // Whether an answer to a load of this generation still counts.
    bool isCurrent(const CubitGuard& alive, quint64 generation) const;
    // Ends a refresh or a load of more that failed.
    void stopLoading(bool isRefresh, const Failure& failure);
    void stopLoadingGap(const QString& gapKey, const Failure& failure);
    void commitRefresh(
        QList<StatusListItem> newItems, bool pageWasFull, const Status& oldest, bool detectGapOnRefresh);
    void removeDeletedStatus(const QString& statusId);
    // The head of the list before its first gap, at most kMaxStoredItems.
    static std::optional<QJsonValue> storedJson(const TimelineState& state);

    UserAccount m_account;
    std::shared_ptr<ApiRepository> m_repository;
    TimelineSource m_source;
    QString m_timelineId;
    TimelinePosition m_position;
    quint64 m_generation = 0;
    EventSubscription m_events;
};

} // namespace tavlo
