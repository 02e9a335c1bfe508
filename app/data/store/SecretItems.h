#pragma once

#include "data/store/PasscodeAttempts.h"
#include "data/store/UserAccount.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tavlo {

class SecureStore;

// The three items Tavlo keeps in the user's secret store: the account list,
// the application lock's passcode and the widget's credentials.
class SecretItems {
public:
    explicit SecretItems(std::shared_ptr<SecureStore> secureStore);

    // The stored accounts in list order; an absent item is an empty list. An
    // entry that does not decode is left out with a warning and kept as it
    // is for the next save. A secret store that fails or is locked throws
    // StoreFailure, and an item that is not a JSON array throws AppError:
    // neither is an empty list.
    QCoro::Task<QList<UserAccount>> getAccountList();
    // Saves the accounts, followed by the entries the last read could not
    // decode, in their stored text (one whose unique id is among the
    // accounts is replaced by it). Throws StoreFailure when the write fails.
    // The list saved is built from the stored one, so saving is refused
    // (StoreFailure) until a read of it succeeded, and again after a read
    // failed: a list that exists but could not be read is never replaced by
    // one made without it.
    QCoro::Task<> saveAccountList(QList<UserAccount> accounts);

    // The access tokens of all accounts, for the widget: {"<unique id>":
    // {"token", "secret"}}; a later account with the same id wins. Failures
    // throw StoreFailure.
    QCoro::Task<> setWidgetCredentials(QList<UserAccount> accounts);
    QCoro::Task<> clearWidgetCredentials();

    // The passcode of the application lock, kept only as a salted hash.
    // Failures of the secret store throw StoreFailure.
    QCoro::Task<bool> hasPasscode();
    QCoro::Task<bool> verifyPasscode(QString passcode);
    // None removes the passcode.
    QCoro::Task<> setPasscode(std::optional<QString> passcode);
    // The wrong passcodes in a row, kept across restarts; none stored (or an
    // item that does not decode) is no failure yet. Failures of the secret
    // store throw StoreFailure.
    QCoro::Task<PasscodeAttempts> getPasscodeAttempts();
    QCoro::Task<> setPasscodeAttempts(PasscodeAttempts attempts);

private:
    QCoro::Task<std::optional<QString>> readAccountListText();

    std::shared_ptr<SecureStore> m_secureStore;
    // Whether the last read of the account list item (or the last write)
    // succeeded; saves wait for it.
    bool m_accountListReadable = false;
    // The JSON text of each stored entry that the last read could not decode.
    QList<QByteArray> m_undecodedAccounts;
};

} // namespace tavlo
