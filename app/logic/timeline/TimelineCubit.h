#pragma once

#include "data/api/ApiClient.h"
#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "data/store/UserAccount.h"
#include "logic/base/HydratedCubit.h"
#include "logic/timeline/TimelineState.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The state holder of one timeline: the home timeline itself, and the base
// of every other timeline, which differ only in how a page is fetched.
// Merges fetched pages, removes duplicates by the numeric status id, marks a
// possible hole after a full refresh with a gap item, fills gaps on request,
// drops statuses the account deletes, and stores the head of the list per
// account so that the timeline opens with its last content.
class TimelineCubit : public HydratedCubit<TimelineState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::TimelineState state READ state NOTIFY stateChanged)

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

    static constexpr int kPageSize = 60;
    // At most this many items are stored, and only those before the first gap.
    static constexpr int kMaxStoredItems = 300;

    // timelineId names the stored state ("homeTimeline", "mentions", ...);
    // without one the timeline is never stored.
    TimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId,
        std::optional<QList<StatusListItem>> initialStatusList = std::nullopt, QString timelineId = {},
        QObject* parent = nullptr);
    ~TimelineCubit() override;

    // The new items of the fetched page, or nothing when the call was
    // ignored (already busy, nothing loaded yet, no more items) or failed.
    QCoro::Task<std::optional<QList<StatusListItem>>> fetchTimeline(FetchOptions options);
    // Fills the gap of the gap item with this key.
    QCoro::Task<> loadGap(QString gapKey);
    // Unless busy, empties the list.
    Q_INVOKABLE virtual void clearTimeline();
    void close() override;

    // For QML: start a refresh (newer items) or a load of older items.
    Q_INVOKABLE void load(bool isRefresh, bool detectGapOnRefresh = false);
    Q_INVOKABLE void fillGap(const QString& gapKey);

    const QString& userId() const { return m_userId; }
    const QString& timelineId() const { return m_timelineId; }

protected:
    // The operations that page by count, user id, since id and max id.
    using PageOperation = QCoro::Task<QList<Status>> (ApiClient::*)(
        ApiClient::Number, ApiClient::Text, ApiClient::Text, ApiClient::Text);

    // For timelines that page like the home timeline with another operation.
    TimelineCubit(PageOperation operation, UserAccount account, std::shared_ptr<ApiRepository> repository,
        QString userId, std::optional<QList<StatusListItem>> initialStatusList, QString timelineId,
        QObject* parent);

    // One page each; called only by fetchTimeline and loadGap. By default
    // all three are pages between a since id and a max id.
    virtual QCoro::Task<QList<Status>> refresh(int count);
    virtual QCoro::Task<QList<Status>> fetchMore(int count);
    virtual QCoro::Task<QList<Status>> fetchGap(QString maxId, QString sinceId);
    // The statuses newer than sinceId and not newer than maxId.
    virtual QCoro::Task<QList<Status>> page(
        int count, std::optional<QString> sinceId, std::optional<QString> maxId);
    // Where a refresh starts: the newest status shown.
    virtual std::optional<QString> refreshSinceId() const { return firstId(); }
    // Whether paging goes on after a page without new items.
    virtual bool keepsPagingWithoutNewItems() const { return false; }

    // Ids of the first and last item's status; absent for an empty list.
    std::optional<QString> firstId() const;
    std::optional<QString> lastId() const;
    ApiClient& api() const { return m_repository->apiClient(); }
    bool isBusy() const { return state().isRefreshing || state().isLoadingMore; }
    // An empty list that may load more.
    void emitEmptyList();

    QString storagePrefix() const override;
    QString id() const override;
    std::optional<QJsonValue> toJson(const TimelineState& state) const override;
    std::optional<TimelineState> fromJson(const QJsonValue& json) const override;

private:
    void commitRefresh(
        QList<StatusListItem> newItems, bool pageWasFull, const Status& oldest, bool detectGapOnRefresh);
    void removeDeletedStatus(const QString& statusId);

    PageOperation m_operation;
    UserAccount m_account;
    std::shared_ptr<ApiRepository> m_repository;
    QString m_userId;
    QString m_timelineId;
    EventSubscription m_events;
};

} // namespace tavlo
