#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class AccountCubit;

// The sign-in form's decisions. The password is handed straight to the
// account holder's exchange and kept nowhere here.
class AppLoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    // Why no sign-in can start now (the stored accounts cannot be read);
    // empty when one can.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    explicit AppLoginForm(QObject* parent = nullptr);

    AccountCubit* accounts() const { return m_accounts; }
    void setAccounts(AccountCubit* accounts);
    QString refusal() const { return m_refusal; }

    // Both fields hold more than spaces.
    Q_INVOKABLE static bool canSubmit(const QString& userName, const QString& password);
    // Signs in with the trimmed fields; false when they cannot be submitted
    // or a sign-in is refused.
    Q_INVOKABLE bool submit(const QString& userName, const QString& password);

signals:
    void accountsChanged();
    void refusalChanged();

private:
    void follow();

    QPointer<AccountCubit> m_accounts;
    QMetaObject::Connection m_connection;
    QString m_refusal;
};

} // namespace tavlo
