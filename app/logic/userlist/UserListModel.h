#pragma once

#include "core/list/KeyedListAdapter.h"
#include "data/models/UserProfile.h"

#include <QPointer>

namespace tavlo {

class UserListCubit;

// One row of a user list: the user and whether their follow request is
// being answered.
struct UserListRow {
    UserProfile user;
    bool handling = false;
};

// The rows of a user list holder for a QML list view, by user id; each new
// list reaches the view as row changes, so rows and the view's place stay.
class UserListModel : public KeyedListAdapter<UserListRow> {
    Q_OBJECT

public:
    enum Role {
        UserIdRole = Qt::UserRole + 1, // the user's id, stable for the row's life
        UserRole, // the UserProfile
        HandlingRole, // true while the user's follow request is being answered
    };
    Q_ENUM(Role)

    explicit UserListModel(UserListCubit* list, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const UserListRow& row) const override { return row.user.id; }
    bool sameContent(const UserListRow& shown, const UserListRow& other) const override;
    QVariant roleData(const UserListRow& row, int role) const override;

private:
    void follow();

    QPointer<UserListCubit> m_list;
};

} // namespace tavlo
