#pragma once

#include "data/http/ApiRepository.h"
#include "logic/base/Cubit.h"
#include "logic/userlist/UserListState.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

namespace tavlo {

// A list of users loaded page by page, from page 1 on; what the pages are is
// up to the kind of list (see UserListKinds.h).
class UserListCubit : public Cubit<UserListState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::UserListState state READ state NOTIFY stateChanged)

public:
    static constexpr int kPageSize = 60;

    explicit UserListCubit(std::shared_ptr<ApiRepository> repository, QObject* parent = nullptr);

    // Unless a page loads or the list ended: loads the next page. An empty
    // page ends the list, and so do the service's refusals (400, 401, 403,
    // 404); other failures leave it to be tried again.
    QCoro::Task<> fetchUserList();
    Q_INVOKABLE void loadMore();
    // The kind's page at the current page number.
    QCoro::Task<QList<UserProfile>> fetchMore();
    // The page that the next load asks for.
    int page() const { return m_page; }

    // Accepts or denies the user's follow request; on success the user
    // leaves the list.
    QCoro::Task<> handleFollowRequest(QString userId, bool accept);
    Q_INVOKABLE void answerFollowRequest(const QString& userId, bool accept);

protected:
    virtual QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) = 0;

private:
    void setHandling(const QString& userId, bool handling, bool removeUser);
    // Ends a load of more that failed.
    void stopLoadingMore(const Failure& failure);

    std::shared_ptr<ApiRepository> m_repository;
    int m_page = 1;
};

} // namespace tavlo
