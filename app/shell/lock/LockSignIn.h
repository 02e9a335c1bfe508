#pragma once

#include "data/store/UserAccount.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tavlo {

class AccountCubit;
class PasscodeCheck;

// "Sign in again" from a passcode sheet: the user picks one of the stored
// accounts (masked: no name, no id, no avatar), signs in with name and
// password, and only when that sign-in is the picked account's user is the
// passcode removed and the reset run. Any other sign-in fails and the
// passcode stays. No account is added or changed.
class LockSignIn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a passcode sheet")
    Q_PROPERTY(int accountCount READ accountCount CONSTANT)
    // The picked account's user id, to fill the name field with; empty
    // until one is picked.
    Q_PROPERTY(QString pickedUserId READ pickedUserId NOTIFY pickedChanged)
    Q_PROPERTY(bool picked READ picked NOTIFY pickedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The last failure: "Sign-in failed" and why; empty while there is none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    // onReset runs once the passcode was removed.
    LockSignIn(AccountCubit& accounts, PasscodeCheck& check, std::function<void()> onReset,
        QObject* parent = nullptr);

    int accountCount() const { return int(m_list.size()); }
    QString pickedUserId() const { return m_picked ? m_picked->profile.id : QString(); }
    bool picked() const { return m_picked.has_value(); }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }

    Q_INVOKABLE void pick(int index);
    // Back to the list of accounts.
    Q_INVOKABLE void unpick();
    Q_INVOKABLE static bool canSubmit(const QString& userName, const QString& password);
    Q_INVOKABLE void signIn(const QString& userName, const QString& password);

signals:
    void pickedChanged();
    void busyChanged();
    void errorTextChanged();

private:
    QCoro::Task<> run(QString userName, QString password, UserAccount picked);
    void setBusy(bool busy);
    void fail(const QString& why);

    AccountCubit& m_accounts;
    PasscodeCheck& m_check;
    std::function<void()> m_onReset;
    // The stored accounts when the sign-in began.
    QList<UserAccount> m_list;
    std::optional<UserAccount> m_picked;
    bool m_busy = false;
    QString m_errorText;
};

} // namespace tavlo
