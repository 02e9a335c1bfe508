#pragma once

#include "data/store/UserAccount.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavlo {

// The account state a router is built for, and the two things its links ask
// of the account holder. A new account state builds a new router.
struct RouterAccounts {
    bool initialized = false;
    std::optional<UserAccount> selected;
    bool hasAccounts = false;
    // The stored account with this unique id; none when there is none.
    std::function<std::optional<UserAccount>(const QString& uniqueId)> accountWithId;
    // Makes the account the selected one (which builds a new router).
    std::function<void(const UserAccount& account)> selectAccount;

    QString selectedUserId() const { return selected ? selected->profile.id : QString(); }
};

} // namespace tavlo
