#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// The statuses of one user: a profile's posts ("userTimeline"), or a search
// within them when a query is set (then never stored).
class UserTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    UserTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId,
        std::optional<QString> query = std::nullopt,
        std::optional<QList<StatusListItem>> initialStatusList = std::nullopt, QString timelineId = {},
        QObject* parent = nullptr);

    const std::optional<QString>& query() const { return m_query; }
    // Ignores an empty query; another query than the current one empties the
    // list first. The caller loads afterwards.
    Q_INVOKABLE void updateSearch(const QString& query);

protected:
    QCoro::Task<QList<Status>> page(
        int count, std::optional<QString> sinceId, std::optional<QString> maxId) override;
    // A status still in review may be replaced under a new id, so newer
    // statuses are asked for from the newest reviewed one.
    std::optional<QString> refreshSinceId() const override;

private:
    std::optional<QString> m_query;
};

} // namespace tavlo
