#include "logic/activity/AccountActivityState.h"

#include <algorithm>

namespace tavlo {

bool AccountActivityState::hasPostingDrafts() const
{
    return std::any_of(statusActivities.cbegin(), statusActivities.cend(),
        [](StatusActivity activity) { return activity == StatusActivity::Posting; });
}

std::optional<StatusActivity> AccountActivityState::activityOf(const QString& draftId) const
{
    const auto found = statusActivities.constFind(draftId);
    return found == statusActivities.cend() ? std::nullopt : std::optional(*found);
}

QVariant AccountActivityState::notificationOf(const QString& accountId) const
{
    const auto found = accountNotifications.constFind(accountId);
    return found == accountNotifications.cend() ? QVariant() : QVariant::fromValue(*found);
}

AccountActivityState AccountActivityState::withActivity(const QString& draftId, StatusActivity activity) const
{
    AccountActivityState next = *this;
    next.statusActivities.insert(draftId, activity);
    return next;
}

AccountActivityState AccountActivityState::withNotification(
    const QString& accountId, const Notification& notification) const
{
    AccountActivityState next = *this;
    next.accountNotifications.insert(accountId, notification);
    return next;
}

AccountActivityState AccountActivityState::withoutNotification(const QString& accountId) const
{
    AccountActivityState next = *this;
    next.accountNotifications.remove(accountId);
    return next;
}

} // namespace tavlo
