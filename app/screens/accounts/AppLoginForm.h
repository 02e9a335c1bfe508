#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class AccountCubit;

// The sign-in form's decisions. The password is handed straight to the
// account holder's exchange and kept nowhere here.
class AppLoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts MEMBER m_accounts NOTIFY accountsChanged)

public:
    explicit AppLoginForm(QObject* parent = nullptr);

    // Both fields hold more than spaces.
    Q_INVOKABLE static bool canSubmit(const QString& userName, const QString& password);
    // Signs in with the trimmed fields; false when they cannot be submitted.
    Q_INVOKABLE bool submit(const QString& userName, const QString& password);

signals:
    void accountsChanged();

private:
    QPointer<AccountCubit> m_accounts;
};

} // namespace tavlo
