/*
 * Keeps the sidebar's picked account and its tab badges. selectAccount records a pick at once and
 * restarts a single-shot timer. switchToPending asks the account cubit to switch only when that
 * timer fires, so picks within kSwitchDelay collapse into one switch. setAccounts resets the pick
 * to the new cubit's selected account.
 */
#include "shell/sidebar/SidebarState.h"

#include "logic/accounts/AccountCubit.h"

#include <algorithm>
#include <limits>

namespace tavlo {

SidebarState::SidebarState(QObject* parent)
    : QObject(parent)
{
    m_switch.setSingleShot(true);
    m_switch.setInterval(kSwitchDelay);
    connect(&m_switch, &QTimer::timeout, this, &SidebarState::switchToPending);
}

SidebarState::~SidebarState() = default;

void SidebarState::setAccounts(AccountCubit* accounts)
{
    if (m_accounts == accounts)
        return;
    m_accounts = accounts;
    // A switch queued against the previous cubit must not reach the new one.
    m_switch.stop();
    m_pendingAccountId = accounts ? accounts->state().selectedAccountId() : QString();
    emit accountsChanged();
    emit pendingAccountIdChanged();
}

QList<TabSpec> SidebarState::tabs()
{
    return {homeTab(), mentionsTab(), searchTab(), messagesTab(), profileTab()};
}

void SidebarState::setNotification(const Notification& notification)
{
    if (m_notification == notification)
        return;
    m_notification = notification;
    emit notificationChanged();
}

void SidebarState::selectAccount(const QString& uniqueId)
{
    if (uniqueId == m_pendingAccountId)
        return;
    m_pendingAccountId = uniqueId;
    emit pendingAccountIdChanged();
    // start() restarts a running timer, so each pick pushes the switch back by another 150 ms.
    m_switch.start();
}

void SidebarState::switchToPending()
{
    // The cubit may be gone (QPointer), or the user may have picked back the account already
    // selected; in both cases nothing switches.
    if (!m_accounts || m_accounts->state().selectedAccountId() == m_pendingAccountId)
        return;
    m_accounts->selectAccountWithId(m_pendingAccountId);
}

QList<int> SidebarState::tabCounts() const
{
    QList<int> counts;
    for (const TabSpec& tab : tabs())
        counts.append(
            int(std::clamp<qint64>(unreadCountOf(tab, m_notification), 0, std::numeric_limits<int>::max())));
    return counts;
}

} // namespace tavlo
