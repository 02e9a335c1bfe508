#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// A user's statuses page by page by number, every page anchored at the
// newest status of the first visit, so page numbers stay stable while the
// user keeps posting.
class UserPagedTimelineCubit : public TimelineCubit {
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(QVariant totalStatuses READ totalStatusesValue NOTIFY stateChanged)

public:
    UserPagedTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId,
        int startPage = 1, QObject* parent = nullptr);

    int startPage() const { return m_startPage; }
    // The page the next load asks for.
    int currentPage() const { return m_page; }
    QVariant totalStatusesValue() const;

    // Unless busy, starts over at the page.
    Q_INVOKABLE void goToPage(int page);

protected:
    QCoro::Task<QList<Status>> fetchMore(int count) override;

private:
    int m_startPage;
    int m_page;
    std::optional<QString> m_anchorId;
    std::optional<qint64> m_totalStatuses;
};

} // namespace tavlo
