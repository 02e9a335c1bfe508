#pragma once

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

// A user's favourites: the service pages them by page number only, so there
// is nothing newer to refresh.
class FavoritesTimelineCubit : public TimelineCubit {
    Q_OBJECT

public:
    FavoritesTimelineCubit(UserAccount account, std::shared_ptr<ApiRepository> repository, QString userId,
        QObject* parent = nullptr);

protected:
    QCoro::Task<QList<Status>> refresh(int count) override;
    QCoro::Task<QList<Status>> fetchMore(int count) override;

private:
    int m_page = 1;
};

} // namespace tavlo
