/*
 * Drives a user list page: calls are passed on to the list holder, whose state changes are
 * watched. On a follow-request list, each change in which users are listed makes the activity
 * holder read the account's notification counts again.
 */
#include "screens/userlist/UserListPageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "logic/activity/AccountActivityCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/WebPageLocation.h"

namespace tavlo {

UserListPageController::UserListPageController(
    UserListCubit* list, bool isFollowRequests, Services services, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_isFollowRequests(isFollowRequests)
    , m_services(std::move(services))
    , m_rows(std::make_unique<UserListModel>(list))
{
    // Every state change of the list reaches onState, which keeps only the ones that matter.
    connect(list, &UserListCubit::stateChanged, this, &UserListPageController::onState);
}

UserListPageController::~UserListPageController() = default;

void UserListPageController::setPage(QQuickItem* page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

QString UserListPageController::countsLine(const UserProfile& user)
{
    return AppTexts::userlistCounts(QString::number(user.friendsCount.value_or(0)),
        QString::number(user.followersCount.value_or(0)), QString::number(user.statusesCount.value_or(0)));
}

void UserListPageController::start()
{
    loadMore();
}

void UserListPageController::loadMore()
{
    if (m_list)
        m_list->loadMore();
}

void UserListPageController::answerFollowRequest(const QString& userId, bool accept)
{
    // A request already being answered is not answered again, so a double tap sends one answer;
    // lists of other kinds ignore the call.
    if (m_list && m_isFollowRequests && !m_list->state().isHandlingFollowRequest(userId))
        m_list->answerFollowRequest(userId, accept);
}

QString UserListPageController::userLocation(const QString& userId) const
{
    // Without a router there is no web host to build on, so the location is empty.
    return m_services.router ? webPageLocation(m_services.router->webHost(), {userId}) : QString();
}

void UserListPageController::openUser(const UserProfile& user)
{
    // A user without an id has no location and is not opened.
    if (m_services.router && !user.id.isEmpty())
        m_services.router->pushPanelFrom(m_page, userLocation(user.id), QVariant::fromValue(user));
}

void UserListPageController::onState()
{
    // Only a follow-request list with an activity holder and a signed-in account refreshes counts.
    if (!m_isFollowRequests || !m_services.activity || m_services.account.uniqueId.isEmpty())
        return;
    const std::optional<QList<UserProfile>>& users = m_list->state().userList;
    // No list loaded yet, so there is nothing to compare.
    if (!users)
        return;
    QSet<QString> ids;
    for (const UserProfile& user : *users)
        ids.insert(user.id);
    // Only a change of who is listed (a page came, a request was answered)
    // changes the pending count; a row's busy flag does not.
    if (ids == m_countedIds)
        return;
    // The first loaded list always differs from the empty optional, so it triggers one check. For
    // example, answering one of three requests leaves two ids, which differ from the stored three,
    // so the counts are read again.
    m_countedIds = std::move(ids);
    // The check's task is handed to detach rather than awaited here.
    detach(m_services.activity->checkNotifications({m_services.account}));
}

} // namespace tavlo
