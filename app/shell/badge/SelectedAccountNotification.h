#pragma once

#include "data/models/Notification.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqml.h>

namespace tavlo {

class AccountActivityCubit;

// The unread counters of the selected account, all 0 when no account is
// selected or none were fetched for it. Changes only when those counters
// change, whatever else the activity holder does.
class SelectedAccountNotification : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root keeps the one of the selected account")
    Q_PROPERTY(tavlo::Notification notification READ notification NOTIFY notificationChanged)
    // Mentions, direct messages and friend requests together.
    Q_PROPERTY(qint64 total READ total NOTIFY notificationChanged)

public:
    explicit SelectedAccountNotification(AccountActivityCubit& activity, QObject* parent = nullptr);

    const Notification& notification() const { return m_notification; }
    qint64 total() const;

    // Empty when no account is selected.
    void setSelectedAccountId(const QString& accountId);

signals:
    void notificationChanged();

private:
    void update();

    QPointer<AccountActivityCubit> m_activity;
    QString m_accountId;
    Notification m_notification;
};

} // namespace tavlo
