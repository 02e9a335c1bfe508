#pragma once

#include "data/events/StatusActivity.h"
#include "data/models/Notification.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// What the user is doing to their drafts, and the unread counters of every
// signed-in account. Both maps are stored as they are.
class AccountActivityState {
    Q_GADGET
    Q_PROPERTY(bool hasPostingDrafts READ hasPostingDrafts CONSTANT)

public:
    // Keyed by draft id, which is the draft status's id.
    QHash<QString, StatusActivity> statusActivities;
    // Keyed by account unique id.
    QHash<QString, Notification> accountNotifications;

    bool hasPostingDrafts() const;
    std::optional<StatusActivity> activityOf(const QString& draftId) const;
    // The account's counters for QML, or null when none were fetched.
    Q_INVOKABLE QVariant notificationOf(const QString& accountId) const;

    AccountActivityState withActivity(const QString& draftId, StatusActivity activity) const;
    AccountActivityState withNotification(const QString& accountId, const Notification& notification) const;
    AccountActivityState withoutNotification(const QString& accountId) const;

    bool operator==(const AccountActivityState&) const = default;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::AccountActivityState)
