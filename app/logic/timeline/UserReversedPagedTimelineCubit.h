#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// A user's statuses read oldest first: pages counted back from the last one,
// anchored at the newest status of the first visit, and then the statuses
// posted since. Paging never ends, so newer posts can always be looked for.
class UserReversedPagedTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    UserReversedPagedTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository,
        QString userId, QString timelineId = {}, QObject* parent = nullptr);

    // Unless busy, also forgets the anchor and starts again at the first page.
    void clearTimeline() override;

protected:
    QCoro::Task<QList<Status>> fetchMore(int count) override;
    bool keepsPagingWithoutNewItems() const override { return true; }

private:
    QCoro::Task<bool> findAnchor();
    void setTotalStatuses(qint64 total);

    std::optional<QString> m_anchorId;
    std::optional<qint64> m_totalStatuses;
    int m_page = 1;
    std::optional<int> m_laterPage;
};

} // namespace tavlo
