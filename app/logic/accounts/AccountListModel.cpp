/*
 * Turns the account holder's state into rows for a QML list view. On each state change it rebuilds
 * every row, one per stored account in stored order, and marks a row selected when its unique id
 * is the selection's. The keyed adapter then matches the new rows to the shown ones by unique id
 * and compares them with sameContent.
 */
#include "logic/accounts/AccountListModel.h"

#include "logic/accounts/AccountCubit.h"

namespace tavlo {

AccountListModel::AccountListModel(AccountCubit* accounts, QObject* parent)
    : KeyedListAdapter<AccountRow>(parent)
    , m_accounts(accounts)
{
    // The call right after the connect fills the rows from the state the holder already has; later
    // calls run on each state change.
    connect(accounts, &CubitBase::stateChanged, this, &AccountListModel::follow);
    follow();
}

QHash<int, QByteArray> AccountListModel::roleNames() const
{
    return {
        {UniqueIdRole, "uniqueId"},
        {ScreenNameRole, "screenName"},
        {UserIdRole, "userId"},
        {AvatarUrlRole, "avatarUrl"},
        {ProfileRole, "profile"},
        {SelectedRole, "selected"},
    };
}

bool AccountListModel::sameContent(const AccountRow& shown, const AccountRow& other) const
{
    // Credentials are not compared, so a row whose only change is a new token counts as having the
    // same content.
    return shown.selected == other.selected && shown.account.profile == other.account.profile;
}

QVariant AccountListModel::roleData(const AccountRow& row, int role) const
{
    const UserProfile& profile = row.account.profile;
    switch (role) {
    case UniqueIdRole:
        return row.account.uniqueId;
    case ScreenNameRole:
        return profile.screenName;
    case UserIdRole:
        return profile.id;
    case AvatarUrlRole:
        // An account without a large avatar gives an empty string, not an invalid QVariant.
        return profile.profileImageUrlLarge.value_or(QString());
    case ProfileRole:
        return QVariant::fromValue(profile);
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

void AccountListModel::follow()
{
    // m_accounts is a QPointer, so once the holder is destroyed the rows stay as they were last
    // set.
    if (!m_accounts)
        return;
    const AccountState& state = m_accounts->state();
    const QString selectedId = state.selectedAccountId();
    QList<AccountRow> rows;
    rows.reserve(state.accounts.size());
    for (const UserAccount& account : state.accounts)
        rows.append({account, account.uniqueId == selectedId});
    setItems(rows);
}

} // namespace tavlo
