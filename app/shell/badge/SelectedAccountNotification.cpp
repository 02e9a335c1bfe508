/*
 * Mirrors the selected account's counters from the activity holder. It recomputes them on each
 * state change of the holder or switch of account, and emits only when the counters differ.
 */
#include "shell/badge/SelectedAccountNotification.h"

#include "logic/activity/AccountActivityCubit.h"

namespace tavlo {

SelectedAccountNotification::SelectedAccountNotification(AccountActivityCubit& activity, QObject* parent)
    : QObject(parent)
    , m_activity(&activity)
{
    connect(&activity, &AccountActivityCubit::stateChanged, this, &SelectedAccountNotification::update);
}

qint64 SelectedAccountNotification::total() const
{
    // Summed as qint64; for example, 2 mentions, 1 message and 0 requests give 3.
    return m_notification.mentions + m_notification.directMessages + m_notification.friendRequests;
}

void SelectedAccountNotification::setSelectedAccountId(const QString& accountId)
{
    if (accountId == m_accountId)
        return;
    m_accountId = accountId;
    update();
}

void SelectedAccountNotification::update()
{
    Notification next;
    if (m_activity && !m_accountId.isEmpty())
        next = m_activity->state().accountNotifications.value(m_accountId);
    if (next == m_notification)
        return;
    m_notification = next;
    emit notificationChanged();
}

} // namespace tavlo
