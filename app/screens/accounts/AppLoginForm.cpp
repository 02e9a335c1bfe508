/*
 * Tracks whether the account cubit's state allows a sign-in and checks the form's fields before
 * handing them to the cubit.
 */
#include "screens/accounts/AppLoginForm.h"

#include "core/l10n/AppTexts.h"
#include "logic/accounts/AccountCubit.h"

namespace tavlo {

AppLoginForm::AppLoginForm(QObject* parent)
    : QObject(parent)
{
}

void AppLoginForm::setAccounts(AccountCubit* accounts)
{
    if (m_accounts == accounts)
        return;
    disconnect(m_connection);
    m_accounts = accounts;
    if (accounts)
        m_connection = connect(accounts, &CubitBase::stateChanged, this, &AppLoginForm::follow);
    emit accountsChanged();
    follow();
}

void AppLoginForm::follow()
{
    // There is a refusal only when a cubit is set and reports that its list cannot be read; with
    // no cubit, the refusal is empty.
    const bool refused = m_accounts && !m_accounts->state().listReadable();
    const QString refusal = refused ? AppTexts::signInListUnreadable() : QString();
    if (refusal == m_refusal)
        return;
    m_refusal = refusal;
    emit refusalChanged();
}

bool AppLoginForm::canSubmit(const QString& userName, const QString& password)
{
    return !userName.trimmed().isEmpty() && !password.trimmed().isEmpty();
}

bool AppLoginForm::submit(const QString& userName, const QString& password)
{
    // Submitting needs a cubit, no refusal and non-blank fields. Both fields are trimmed before
    // they are passed on.
    if (!m_accounts || !m_refusal.isEmpty() || !canSubmit(userName, password))
        return false;
    m_accounts->signIn(userName.trimmed(), password.trimmed());
    return true;
}

} // namespace tavlo
