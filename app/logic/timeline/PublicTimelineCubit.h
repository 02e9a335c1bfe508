#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// The public timeline, or a search of all public statuses when a query is set.
class PublicTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    PublicTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
        std::optional<QString> query = std::nullopt, QObject* parent = nullptr);

    const std::optional<QString>& query() const { return m_query; }
    void setQuery(std::optional<QString> query) { m_query = std::move(query); }

protected:
    QCoro::Task<QList<Status>> page(
        int count, std::optional<QString> sinceId, std::optional<QString> maxId) override;

private:
    std::optional<QString> m_query;
};

} // namespace tavlo
