#pragma once

#include "data/models/Notification.h"
#include "shell/router/TabSpec.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqml.h>

#include <chrono>

namespace tavlo {

class AccountCubit;

// What the sidebar decides: its tabs in display order, their unread badges,
// and which account is picked. A picked account opens in the sidebar at
// once and is switched to a moment later, through the same session switch
// as the account menu, only if the user did not pick another meanwhile: a
// quick run of clicks switches once, to the last account.
class SidebarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts READ accounts WRITE setAccounts NOTIFY accountsChanged)
    // The account the user picked last; its tabs are shown.
    Q_PROPERTY(QString pendingAccountId READ pendingAccountId NOTIFY pendingAccountIdChanged)
    Q_PROPERTY(QList<tavlo::TabSpec> tabs READ tabs CONSTANT)
    // The selected account's unread counters.
    Q_PROPERTY(
        tavlo::Notification notification READ notification WRITE setNotification NOTIFY notificationChanged)
    Q_PROPERTY(QList<int> tabCounts READ tabCounts NOTIFY notificationChanged)

public:
    static constexpr std::chrono::milliseconds kSwitchDelay {150};

    explicit SidebarState(QObject* parent = nullptr);
    ~SidebarState() override;

    AccountCubit* accounts() const { return m_accounts; }
    void setAccounts(AccountCubit* accounts);
    const QString& pendingAccountId() const { return m_pendingAccountId; }
    static QList<TabSpec> tabs();
    const Notification& notification() const { return m_notification; }
    void setNotification(const Notification& notification);

    // A tap on an account's header.
    Q_INVOKABLE void selectAccount(const QString& uniqueId);
    // The badges of tabs() in order, for the selected account (the others
    // show none). A property, so a new notification redraws them.
    QList<int> tabCounts() const;

signals:
    void accountsChanged();
    void pendingAccountIdChanged();
    void notificationChanged();

private:
    void switchToPending();

    QPointer<AccountCubit> m_accounts;
    QString m_pendingAccountId;
    Notification m_notification;
    QTimer m_switch;
};

} // namespace tavlo
