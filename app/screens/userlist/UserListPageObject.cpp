/*
 * Builds a user list page's object. The requested kind picks both the list holder and its title
 * key. The controller is made over that list and is told whether the list holds follow requests.
 */
#include "screens/userlist/UserListPageObject.h"

#include "logic/userlist/UserListKinds.h"

namespace tavlo {

namespace {

using List = UserListPageRequest::List;

UserListCubit* makeList(const UserListPageRequest& request, const PageContext& context, QObject* parent)
{
    // Following and followers lists belong to the requested user; blocking and follow-request
    // lists need only the repository.
    switch (request.list) {
    case List::Following:
        return new FollowingCubit(request.userId, context.repository, parent);
    case List::Followers:
        return new FollowersCubit(request.userId, context.repository, parent);
    case List::Blocking:
        return new BlockingCubit(context.repository, parent);
    case List::FollowRequests:
        // FollowRequests breaks out to the return after the switch, which also catches any value
        // outside the listed kinds, so a list is always returned.
        break;
    }
    return new FollowRequestCubit(context.repository, parent);
}

QString titleIdOf(UserListPageRequest::List list)
{
    switch (list) {
    case List::Following:
        return QStringLiteral("common-following");
    case List::Followers:
        return QStringLiteral("common-followers");
    case List::Blocking:
        return QStringLiteral("common-block-list");
    case List::FollowRequests:
        // Follow requests and any unlisted value get the follow-requests title.
        break;
    }
    return QStringLiteral("common-follow-requests");
}

} // namespace

UserListPageObject::UserListPageObject(const UserListPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_titleId(titleIdOf(request.list))
    , m_list(makeList(request, context, this))
    , m_controller(new UserListPageController(m_list, request.list == List::FollowRequests,
          {.router = context.router, .activity = context.activity, .account = context.account}, this))
{
}

UserListPageObject::~UserListPageObject() = default;

} // namespace tavlo
