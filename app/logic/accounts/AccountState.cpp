/*
 * Builds the next account state from a set of changes, and derives the key the root's tree is
 * built under from it.
 */
#include "logic/accounts/AccountState.h"

namespace tavlo {

AccountState AccountState::copyWith(Changes changes) const
{
    // Starts from a copy, so every field the changes leave out keeps its value.
    AccountState next = *this;
    if (changes.initialized)
        next.initialized = *changes.initialized;
    if (changes.forceReloadKey)
        next.forceReloadKey = std::move(*changes.forceReloadKey);
    if (changes.loginState)
        next.loginState = std::move(*changes.loginState);
    // A given selection wins over clearSelectedAccount; with neither, the old selection stays.
    if (changes.selectedAccount)
        next.selectedAccount = std::move(changes.selectedAccount);
    else if (changes.clearSelectedAccount)
        next.selectedAccount.reset();
    if (changes.accounts)
        next.accounts = std::move(*changes.accounts);
    // The outer optional says whether to touch the field: an outer value holding none clears the
    // failure, an outer none keeps it.
    if (changes.failure)
        next.failure = std::move(*changes.failure);
    if (changes.listFailure)
        next.listFailure = std::move(*changes.listFailure);
    return next;
}

QString AccountState::rootKey() const
{
    // Once initialized, the key is never empty: a reload key "" with no selection gives "/".
    if (!initialized)
        return {};
    // Reload keys hold no "/", and a selected account's id is never empty.
    return forceReloadKey + u'/' + selectedAccountId();
}

QVariant AccountState::selectedProfileValue() const
{
    return selectedAccount ? QVariant::fromValue(selectedAccount->profile) : QVariant();
}

} // namespace tavlo
