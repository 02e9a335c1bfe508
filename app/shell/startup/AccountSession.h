#pragma once

#include "data/store/UserAccount.h"

#include <memory>

namespace tavlo {

class CubitStorage;
class DamagedFiles;

// What belongs to the selected account for as long as it stays selected: the
// account with its credentials, and the state storage in its folder. Holders
// built for the account get the storage from here; ending the session closes
// it, so a holder that outlives the session writes nothing anywhere.
class AccountSession {
public:
    // Opens the state storage in the account's folder; it is read on its own
    // thread (CubitStorage::whenLoaded). damaged hears of its file when it is
    // found damaged. Throws StoreFailure.
    AccountSession(UserAccount account, DamagedFiles* damaged);
    AccountSession(const AccountSession&) = delete;
    AccountSession& operator=(const AccountSession&) = delete;
    // Closes the storage once its queued writes have landed.
    ~AccountSession();

    const UserAccount& account() const { return m_account; }
    const Credentials& credentials() const { return m_account.credentials; }
    const std::shared_ptr<CubitStorage>& storage() const { return m_storage; }

private:
    UserAccount m_account;
    std::shared_ptr<CubitStorage> m_storage;
};

} // namespace tavlo
