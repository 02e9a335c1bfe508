/*
 * Turns the users into a list of variants for QML; the list is empty before the first page.
 */
#include "logic/userlist/UserListState.h"

namespace tavlo {

QVariantList UserListState::userListValue() const
{
    QVariantList list;
    for (const UserProfile& user : userList.value_or(QList<UserProfile>()))
        list.append(QVariant::fromValue(user));
    return list;
}

} // namespace tavlo
