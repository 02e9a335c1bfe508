/*
 * Opens an account's state storage in its folder when the session starts and closes it when the
 * session ends, sharing it with the holders meanwhile.
 */
#include "shell/startup/AccountSession.h"

#include "data/boxes/CubitStorage.h"
#include "data/store/AccountDirectory.h"

namespace tavlo {

AccountSession::AccountSession(UserAccount account, DamagedFiles* damaged)
    : m_account(std::move(account))
    , m_storage(
          CubitStorage::build(AccountDirectory::path(m_account.uniqueId), CubitStorage::kWriteDelay, damaged))
{
}

AccountSession::~AccountSession()
{
    m_storage->close();
}

} // namespace tavlo
