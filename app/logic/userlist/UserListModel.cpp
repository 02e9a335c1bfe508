/*
 * Mirrors a user list holder into keyed rows for a QML view. Each state change rebuilds the full
 * row list, and the adapter matches rows by user id.
 */
#include "logic/userlist/UserListModel.h"

#include "logic/userlist/UserListCubit.h"

namespace tavlo {

UserListModel::UserListModel(UserListCubit* list, QObject* parent)
    : KeyedListAdapter<UserListRow>(parent)
    , m_list(list)
{
    connect(list, &CubitBase::stateChanged, this, &UserListModel::follow);
    // Shows the state held at construction, before any change arrives.
    follow();
}

QHash<int, QByteArray> UserListModel::roleNames() const
{
    return {{UserIdRole, "userId"}, {UserRole, "user"}, {HandlingRole, "handling"}};
}

bool UserListModel::sameContent(const UserListRow& shown, const UserListRow& other) const
{
    // A change in the handling flag alone counts as changed content, so the row updates while an
    // answer runs.
    return shown.user == other.user && shown.handling == other.handling;
}

QVariant UserListModel::roleData(const UserListRow& row, int role) const
{
    switch (role) {
    case UserIdRole:
        return row.user.id;
    case UserRole:
        return QVariant::fromValue(row.user);
    case HandlingRole:
        return row.handling;
    default:
        return {};
    }
}

void UserListModel::follow()
{
    // The holder is held weakly; once it is destroyed, the rows stay as they were.
    if (!m_list)
        return;
    const UserListState& state = m_list->state();
    QList<UserListRow> rows;
    for (const UserProfile& user : state.userList.value_or(QList<UserProfile>()))
        rows.append({user, state.isHandlingFollowRequest(user.id)});
    setItems(rows);
}

} // namespace tavlo
