#pragma once

#include "core/util/Clock.h"
#include "data/store/UserAccount.h"
#include "logic/messages/MessageCubit.h"
#include "logic/messages/MessageThreadListModel.h"
#include "shell/ui/FailureNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class AccountActivityCubit;
class MainRouter;
class SoundService;

// What the messages tab decides: the first load of the threads, a refresh
// with its sound, how a failed load reaches the reader, the unread counters
// checked once a load has succeeded, and where a row and its avatar lead.
class PrivateMsgPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its page")
    Q_PROPERTY(tavlo::MessageCubit* messages READ messages CONSTANT)
    Q_PROPERTY(tavlo::MessageThreadListModel* threads READ threads CONSTANT)
    // The page is visible in the active window: only then does a failed
    // refresh say so.
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY shownChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // What the page's holders are: the account's messages, its account
    // activity (for the unread counters), the account itself, the router that
    // rows open their places with and the interface sounds; all but the
    // messages may be missing.
    struct Parts {
        MessageCubit* messages = nullptr;
        AccountActivityCubit* activity = nullptr;
        std::optional<UserAccount> account;
        MainRouter* router = nullptr;
        SoundService* sounds = nullptr;
    };

    explicit PrivateMsgPageController(
        Parts parts, const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~PrivateMsgPageController() override;

    MessageCubit* messages() const { return m_messages; }
    MessageThreadListModel* threads() const { return m_threads.get(); }
    bool refreshing() const { return m_refreshing; }

    // The threads, loaded when the page opens.
    Q_INVOKABLE void start();
    // A pull (or a refresh the page starts itself): the pull sound, then the threads.
    Q_INVOKABLE void pullToRefresh();
    // The footer's retry.
    Q_INVOKABLE void loadMore();
    // A row opens its conversation, with the other user's profile; its
    // avatar opens the profile. From the page's panel.
    Q_INVOKABLE void openConversation(QQuickItem* page, const QString& otherId);
    Q_INVOKABLE void openProfile(QQuickItem* page, const QString& userId);

    QCoro::Task<> refresh();

signals:
    void shownChanged();
    void refreshingChanged();
    // A refresh ended, whatever its outcome; the pull indicator waits for it.
    void refreshFinished();
    // A toast or an alert, as FailureNotice decided, for the page to show.
    void noticeShown(const tavlo::FailureNotice& notice);

private:
    void onStateChanged();
    void setRefreshing(bool refreshing);

    QPointer<MessageCubit> m_messages;
    QPointer<AccountActivityCubit> m_activity;
    std::optional<UserAccount> m_account;
    QPointer<MainRouter> m_router;
    QPointer<SoundService> m_sounds;
    std::unique_ptr<MessageThreadListModel> m_threads;
    // Whether the holder was fetching the threads at its last change: the
    // end of a load is the change that stops it.
    bool m_fetching = false;
    bool m_shown = true;
    bool m_refreshing = false;
};

} // namespace tavlo
