#pragma once

#include "core/list/KeyedListAdapter.h"
#include "data/store/UserAccount.h"

#include <QPointer>

namespace tavlo {

class AccountCubit;

// One row of the account list: the account and whether it is the current one.
struct AccountRow {
    UserAccount account;
    bool selected = false;
};

// The signed-in accounts for a QML list view, following the account holder's
// state. Rows are keyed by unique id; no row carries credentials.
class AccountListModel : public KeyedListAdapter<AccountRow> {
    Q_OBJECT

public:
    enum Role {
        UniqueIdRole = Qt::UserRole + 1, // the account's unique id, the row's key
        ScreenNameRole, // the name shown for the account
        UserIdRole, // the service's user id
        AvatarUrlRole, // the large avatar's URL, "" without one
        ProfileRole, // the whole UserProfile
        SelectedRole, // true for the current account
    };
    Q_ENUM(Role)

    explicit AccountListModel(AccountCubit* accounts, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const AccountRow& row) const override { return row.account.uniqueId; }
    bool sameContent(const AccountRow& shown, const AccountRow& other) const override;
    QVariant roleData(const AccountRow& row, int role) const override;

private:
    void follow();

    QPointer<AccountCubit> m_accounts;
};

} // namespace tavlo
