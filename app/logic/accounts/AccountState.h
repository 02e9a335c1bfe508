#pragma once

#include "core/errors/Failure.h"
#include "data/store/UserAccount.h"
#include "logic/accounts/LoginState.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// The signed-in accounts, the current one and the sign-in in progress.
struct AccountState {
    Q_GADGET
    Q_PROPERTY(bool initialized MEMBER initialized CONSTANT)
    Q_PROPERTY(QString forceReloadKey MEMBER forceReloadKey CONSTANT)
    Q_PROPERTY(tavlo::LoginState loginState MEMBER loginState CONSTANT)
    Q_PROPERTY(bool hasSelectedAccount READ hasSelectedAccount CONSTANT)
    Q_PROPERTY(QString selectedAccountId READ selectedAccountId CONSTANT)
    Q_PROPERTY(QVariant selectedProfile READ selectedProfileValue CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount CONSTANT)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)
    Q_PROPERTY(bool listReadable READ listReadable CONSTANT)
    Q_PROPERTY(bool keyringLocked READ keyringLocked CONSTANT)
    Q_PROPERTY(QString listFailureText READ listFailureText CONSTANT)

public:
    // False until init has finished.
    bool initialized = false;
    // Replaced by forceReload; the root rebuilds under it.
    QString forceReloadKey;
    LoginState loginState;
    std::optional<UserAccount> selectedAccount;
    // In stored order.
    QList<UserAccount> accounts;
    // Why the account list could last not be read or saved, or the chosen
    // account's storage not opened; cleared by the next change that worked.
    std::optional<Failure> failure;
    // Why the stored account list could not be read at all (the keyring is
    // locked, or the list does not decode); none once a read worked. While
    // it is set the accounts are unknown, not none.
    std::optional<Failure> listFailure;

    // Every field of copyWith; a field left out keeps its value.
    // clearSelectedAccount makes the selection none unless one is given.
    struct Changes {
        std::optional<bool> initialized {};
        std::optional<QString> forceReloadKey {};
        std::optional<LoginState> loginState {};
        std::optional<UserAccount> selectedAccount {};
        std::optional<QList<UserAccount>> accounts {};
        bool clearSelectedAccount = false;
        std::optional<std::optional<Failure>> failure {};
        std::optional<std::optional<Failure>> listFailure {};
    };
    AccountState copyWith(Changes changes) const;

    // What the root's tree is built for: it changes exactly when
    // initialized, forceReloadKey or the selected account's unique id does.
    QString rootKey() const;

    bool hasSelectedAccount() const { return selectedAccount.has_value(); }
    QString selectedAccountId() const { return selectedAccount ? selectedAccount->uniqueId : QString(); }
    QVariant selectedProfileValue() const;
    int accountCount() const { return int(accounts.size()); }
    QString failureText() const { return failure ? failure->message : QString(); }
    bool listReadable() const { return !listFailure; }
    // Unlocking the keyring may make the list readable.
    bool keyringLocked() const { return listFailure && listFailure->kind == Failure::Kind::Locked; }
    QString listFailureText() const { return listFailure ? listFailure->message : QString(); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::AccountState)
