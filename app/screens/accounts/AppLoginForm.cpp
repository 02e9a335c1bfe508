#include "screens/accounts/AppLoginForm.h"

#include "logic/accounts/AccountCubit.h"

namespace tavlo {

AppLoginForm::AppLoginForm(QObject* parent)
    : QObject(parent)
{
}

bool AppLoginForm::canSubmit(const QString& userName, const QString& password)
{
    return !userName.trimmed().isEmpty() && !password.trimmed().isEmpty();
}

bool AppLoginForm::submit(const QString& userName, const QString& password)
{
    if (!m_accounts || !canSubmit(userName, password))
        return false;
    m_accounts->signIn(userName.trimmed(), password.trimmed());
    return true;
}

} // namespace tavlo
