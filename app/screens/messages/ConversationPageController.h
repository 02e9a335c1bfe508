#pragma once

#include "core/util/Clock.h"
#include "core/util/Throttle.h"
#include "data/models/UserProfile.h"
#include "logic/messages/ConversationListModel.h"
#include "logic/messages/ConversationState.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class MainRouter;

// What a conversation with one user decides: what to load when it opens,
// paging at either end of the list at most once per half second, the
// message a send makes and the refresh after it, sending a failed message
// again, copying and deleting a message, and the feedback notice.
class ConversationPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its page")
    Q_PROPERTY(tavlo::ConversationListModel* rows READ rows CONSTANT)
    // The conversation as the list footer reads it.
    Q_PROPERTY(tavlo::ConversationState conversation READ conversation NOTIFY conversationChanged)
    Q_PROPERTY(QString userId READ userId CONSTANT)
    // The other user's name, empty until their profile is known, and avatar.
    Q_PROPERTY(QString title READ title NOTIFY profileChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY profileChanged)
    Q_PROPERTY(bool loadingProfile READ loadingProfile NOTIFY profileChanged)
    // What the input bar holds.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Whether the text holds more than white space.
    Q_PROPERTY(bool canSend READ canSend NOTIFY textChanged)

public:
    // The account's messages, the other user's profile holder, the other
    // user's id, the signed-in user (the sender) and the router that links
    // and buttons open their places with (missing in samples).
    struct Parts {
        MessageCubit* messages = nullptr;
        ProfileCubit* profile = nullptr;
        QString userId;
        UserProfile self;
        MainRouter* router = nullptr;
    };

    // Below this many stored messages an opened conversation also loads older ones.
    static constexpr int kFullPage = MessageCubit::kPageSize;
    static constexpr std::chrono::milliseconds kPagingInterval {500};

    explicit ConversationPageController(
        Parts parts, const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~ConversationPageController() override;

    ConversationListModel* rows() const { return m_rows.get(); }
    ConversationState conversation() const;
    const QString& userId() const { return m_userId; }
    QString title() const;
    QString avatarUrl() const;
    bool loadingProfile() const;
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool canSend() const;

    // The other user's profile when not known yet; a conversation already
    // loaded is refreshed (and its older messages loaded too while it holds
    // less than a full page), one never loaded is loaded.
    Q_INVOKABLE void start();
    // The list itself moved (not a scrollable inside it): at or past its
    // newest end it refreshes, at its oldest end it loads older messages,
    // at most once per paging interval.
    Q_INVOKABLE void listScrolled(bool atNewestEnd, bool atOldestEnd);
    // The footer's retry: older messages.
    Q_INVOKABLE void loadMore();
    // Sends the trimmed text, clears it, and refreshes once the send ended.
    // White space alone sends nothing.
    Q_INVOKABLE void send();
    // Sends a message whose send failed again; anything else is ignored.
    Q_INVOKABLE void resend(const QString& messageId);
    // A shown message, by id: its text to the clipboard.
    Q_INVOKABLE void copy(const QString& messageId);
    // Asks first; the message is deleted on Delete.
    Q_INVOKABLE void askToDelete(const QString& messageId);
    // The "Feedback & reports" alert with its two accounts to contact.
    Q_INVOKABLE void report();
    // The other user's profile, from the page's panel.
    Q_INVOKABLE void openProfile(QQuickItem* page);

    // The message a send of the text makes: a new id, the two users, the
    // time now in UTC and, as the message it answers, the newest one the
    // other user sent.
    Message composeMessage(const QString& text) const;
    QCoro::Task<> sendAndRefresh(Message message);

signals:
    void conversationChanged();
    void profileChanged();
    void textChanged();
    // A short toast for the page to show.
    void toastShown(const QString& title);
    // An alert with its buttons (AlertButtonItem objects).
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);

private:
    std::optional<Message> shownMessage(const QString& messageId) const;

    QPointer<MessageCubit> m_messages;
    QPointer<ProfileCubit> m_profile;
    QString m_userId;
    UserProfile m_self;
    QPointer<MainRouter> m_router;
    const Clock& m_clock;
    Throttle m_paging;
    std::unique_ptr<ConversationListModel> m_rows;
    QString m_text;
};

} // namespace tavlo
