#pragma once

#include "data/models/UserProfile.h"
#include "data/store/UserAccount.h"
#include "logic/userlist/UserListCubit.h"
#include "logic/userlist/UserListModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class AccountActivityCubit;
class MainRouter;

// What a user list page decides: its rows, loading the next page, the
// answers to follow requests (after which the account's notification
// counts are read again, so the pending count elsewhere follows the list),
// what a row says and where a tap on it leads.
class UserListPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A user list page is given its controller")
    Q_PROPERTY(tavlo::UserListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isFollowRequests READ isFollowRequests CONSTANT)
    // The page item, from whose panel profiles open.
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)

public:
    struct Services {
        MainRouter* router = nullptr;
        AccountActivityCubit* activity = nullptr;
        // The signed-in account, whose counts a follow-request list refreshes.
        UserAccount account {};
    };

    UserListPageController(
        UserListCubit* list, bool isFollowRequests, Services services, QObject* parent = nullptr);
    ~UserListPageController() override;

    UserListModel* rows() const { return m_rows.get(); }
    bool isFollowRequests() const { return m_isFollowRequests; }
    QQuickItem* page() const { return m_page; }
    void setPage(QQuickItem* page);

    // The line of counts under a user's name; absent counts read 0.
    Q_INVOKABLE static QString countsLine(const tavlo::UserProfile& user);
    // The first page.
    Q_INVOKABLE void start();
    // The next page, unless one loads or the list ended.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void answerFollowRequest(const QString& userId, bool accept);
    Q_INVOKABLE void openUser(const tavlo::UserProfile& user);
    Q_INVOKABLE QString userLocation(const QString& userId) const;

signals:
    void pageChanged();

private:
    void onState();

    QPointer<UserListCubit> m_list;
    bool m_isFollowRequests;
    Services m_services;
    std::unique_ptr<UserListModel> m_rows;
    QPointer<QQuickItem> m_page;
    // The users listed when the counts were last asked for.
    std::optional<QSet<QString>> m_countedIds;
};

} // namespace tavlo
