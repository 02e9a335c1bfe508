#pragma once

#include "data/http/ApiRepository.h"
#include "logic/base/HydratedCubit.h"
#include "logic/messages/MessageState.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The signed-in account's direct messages: the thread list and the
// conversations, with the messages the user sends and deletes followed
// until the service has settled them. Stored in the account's state storage,
// so threads and conversations open with their last content.
class MessageCubit : public HydratedCubit<MessageState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::MessageState state READ state NOTIFY stateChanged)

public:
    static constexpr int kPageSize = 60;
    // Thread paging stops here even if the service keeps answering new pages.
    static constexpr int kMaxThreadPages = 50;

    // The repository is the account's service client, the storage its state storage.
    MessageCubit(std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage,
        QObject* parent = nullptr);
    ~MessageCubit() override;

    // The key the threads are stored under in the account's storage.
    static QString storageKey();
    QString storageToken() const override;

    // Pages through all threads: until a page is empty or adds no thread
    // not seen before, or kMaxThreadPages were read. The threads, or nothing
    // when already fetching, failed or closed.
    QCoro::Task<std::optional<QList<MessageThread>>> fetchThreads();
    // A refresh loads the messages newer than the first one shown (only once
    // the conversation was loaded); otherwise the messages older than the
    // last one, while there may be more. Ignored while the same kind of load
    // runs.
    QCoro::Task<> fetchConversation(QString userId, bool isRefresh = false);
    // Shows the message first in the conversation while it is sent; a failed
    // message stays there, and sending it again is the retry. The service's
    // message, or nothing when the send failed, was already running or the
    // holder closed.
    QCoro::Task<std::optional<Message>> sendMessage(Message message, QString userId);
    // Deletes the message; one the service no longer has counts as deleted.
    QCoro::Task<> deleteMessage(Message message, QString userId);

    // For QML: the same actions, not awaited.
    Q_INVOKABLE void loadThreads();
    Q_INVOKABLE void loadConversation(const QString& userId, bool isRefresh = false);
    Q_INVOKABLE void send(const tavlo::Message& message, const QString& userId);
    Q_INVOKABLE void remove(const tavlo::Message& message, const QString& userId);

protected:
    QString storagePrefix() const override;
    Encoder encoder() const override;
    std::optional<MessageState> fromJson(const QJsonValue& json) const override;

private:
    // Merge a fetched page into the conversation.
    static void refreshMessages(ConversationState& conversation, const QList<Message>& page);
    static void fetchMoreMessages(ConversationState& conversation, const QList<Message>& page);
    // Emits the state with the user's conversation (a new one when missing) changed.
    void updateConversation(const QString& userId, const std::function<void(ConversationState&)>& change);
    // End a load that failed.
    void stopFetchingThreads(const Failure& failure);
    void stopLoadingConversation(const QString& userId, bool isRefresh, const Failure& failure);
    void markActivity(const QString& userId, const QString& messageId, MessageActivity activity);

    std::shared_ptr<ApiRepository> m_repository;
};

} // namespace tavlo
