#pragma once

#include "logic/userlist/UserListCubit.h"

namespace tavlo {

// The kinds of user list, each with the service call of its pages. Every
// call asks for pages of UserListCubit::kPageSize.

// The users a user follows.
class FollowingCubit : public UserListCubit {
    Q_OBJECT
public:
    FollowingCubit(QString userId, std::shared_ptr<ApiRepository> repository, QObject* parent = nullptr);

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) override;

private:
    QString m_userId;
};

// The users who follow a user.
class FollowersCubit : public UserListCubit {
    Q_OBJECT
public:
    FollowersCubit(QString userId, std::shared_ptr<ApiRepository> repository, QObject* parent = nullptr);

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) override;

private:
    QString m_userId;
};

// The users the account blocks.
class BlockingCubit : public UserListCubit {
    Q_OBJECT
public:
    using UserListCubit::UserListCubit;

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) override;
};

// The users who asked to follow the account.
class FollowRequestCubit : public UserListCubit {
    Q_OBJECT
public:
    using UserListCubit::UserListCubit;

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) override;
};

// The users a search query finds.
class SearchUserCubit : public UserListCubit {
    Q_OBJECT
public:
    SearchUserCubit(QString query, std::shared_ptr<ApiRepository> repository, QObject* parent = nullptr);

protected:
    QCoro::Task<QList<UserProfile>> requestPage(ApiClient& api, int page) override;

private:
    QString m_query;
};

} // namespace tavlo
