/*
 * Keeps the account's thread list and the conversation with each user in one MessageState, and
 * every change here emits a whole new copy of it. Each load, send and delete first emits a busy
 * state and awaits its request through checkpointAsync. It then checks the cubit guard and merges
 * the answer into the state as it is at that moment. The Q_INVOKABLE wrappers start the same tasks
 * through detach, and their failure handlers leave the same end state a failed request does.
 */
#include "logic/messages/MessageCubit.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/FailureLogging.h"
#include "logic/base/CubitGuard.h"
#include "logic/messages/MessageStateJson.h"

#include <QDateTime>
#include <QSet>

namespace tavlo {

namespace {

// Wall clock in milliseconds since 1970, used for the stored timestamps.
qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QSet<QString> idsOf(const QList<Message>& messages)
{
    QSet<QString> ids;
    for (const Message& message : messages)
        ids.insert(message.id);
    return ids;
}

bool isGone(const Failure& failure)
{
    // A 404 from the service; deleteMessage takes it to mean the message is already gone.
    return failure.kind == Failure::Kind::Http && failure.httpStatus == 404;
}

} // namespace

MessageCubit::MessageCubit(
    std::shared_ptr<ApiRepository> repository, std::shared_ptr<CubitStorage> storage, QObject* parent)
    : HydratedCubit<MessageState>(MessageState(), std::move(storage), parent)
    , m_repository(std::move(repository))
{
    hydrate();
}

MessageCubit::~MessageCubit() = default;

QCoro::Task<std::optional<QList<MessageThread>>> MessageCubit::fetchThreads()
{
    // A second call while isFetching is set returns nothing instead of paging again.
    if (isClosed() || state().isFetching)
        co_return std::nullopt;
    MessageState fetching = state();
    fetching.isFetching = true;
    fetching.fetchError.reset();
    emitState(std::move(fetching));

    // Every await from here on is followed by a check of alive, since the holder may have closed
    // or gone while the request ran.
    const CubitGuard alive = guard();
    // The requests must not outlive the client they run on, even if the holder goes.
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QList<MessageThread> fetched;
    // Threads are deduplicated by the other user's id across pages; the first page that lists a
    // user wins.
    QSet<QString> seen;
    for (int page = 1; page <= kMaxThreadPages; ++page) {
        QCoro::Task<QList<MessageThread>> request
            = repository->apiClient().getMessageThreads(kPageSize, page);
        // The answer comes back as an Outcome holding either the page or a Failure, which is
        // logged and stored as fetchError.
        const Outcome<QList<MessageThread>> threads = co_await checkpointAsync(std::move(request));
        if (!alive)
            co_return std::nullopt;
        if (!threads) {
            logUnlessHttp(QStringLiteral("Fetching message threads failed"), threads.failure());
            stopFetchingThreads(threads.failure());
            co_return std::nullopt;
        }
        const qsizetype before = fetched.size();
        for (const MessageThread& thread : threads.value()) {
            if (!seen.contains(thread.otherId)) {
                seen.insert(thread.otherId);
                fetched.append(thread);
            }
        }
        // An empty page ends the list; a page of threads already read
        // means the service repeats itself.
        if (fetched.size() == before)
            break;
    }

    // The state is read again after the last await, so conversation changes made while paging are
    // kept; the thread list itself is replaced, not merged.
    MessageState next = state();
    next.isFetching = false;
    next.threads = fetched;
    // Paging has ended, so nothing is left to load.
    next.hasMoreItems = false;
    next.timestamp = now();
    emitState(std::move(next));
    co_return fetched;
}

QCoro::Task<> MessageCubit::fetchConversation(QString userId, bool isRefresh)
{
    if (isClosed())
        co_return;
    const ConversationState conversation = state().conversation(userId);
    if (!isRefresh && conversation.isLoadingMore)
        co_return;
    if (isRefresh && (conversation.isRefreshing || !conversation.messages))
        co_return;
    if (!isRefresh && !conversation.hasMoreItems)
        co_return;
    const QList<Message> shown = conversation.messages.value_or(QList<Message>());
    // Example: with shown ids m9 down to m3, a refresh asks for messages since m9, and a load of
    // older ones asks for those up to m3. A first load, with nothing shown, sends neither and gets
    // the newest page.
    std::optional<QString> sinceId;
    std::optional<QString> maxId;
    if (!shown.isEmpty() && isRefresh)
        sinceId = shown.constFirst().id;
    if (!shown.isEmpty() && !isRefresh)
        maxId = shown.constLast().id;
    // The busy flag is emitted before the request so the view shows it at once; a load of older
    // messages also clears the last error, so a retry does not keep showing it.
    updateConversation(userId, [&](ConversationState& busy) {
        if (isRefresh) {
            busy.isRefreshing = true;
        } else {
            busy.isLoadingMore = true;
            busy.loadMoreError.reset();
        }
    });

    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<QList<Message>> request
        = repository->apiClient().getMessages(userId, kPageSize, sinceId, maxId);
    const Outcome<QList<Message>> page = co_await checkpointAsync(std::move(request));
    if (!alive)
        co_return;

    if (!page) {
        logUnlessHttp(isRefresh ? QStringLiteral("Refreshing a conversation failed")
                                : QStringLiteral("Loading older messages failed"),
            page.failure());
        // Clears the flag set above and, for older messages, stores the failure for the footer.
        stopLoadingConversation(userId, isRefresh, page.failure());
        co_return;
    }
    // Merged into the conversation as it is now: a send or a load of the
    // other kind may have finished meanwhile.
    updateConversation(userId, [&](ConversationState& loaded) {
        if (isRefresh) {
            loaded.isRefreshing = false;
            refreshMessages(loaded, page.value());
        } else {
            loaded.isLoadingMore = false;
            loaded.loadMoreError.reset();
            fetchMoreMessages(loaded, page.value());
        }
    });
}

void MessageCubit::stopFetchingThreads(const Failure& failure)
{
    MessageState next = state();
    next.isFetching = false;
    next.fetchError = failure;
    emitState(std::move(next));
}

void MessageCubit::stopLoadingConversation(const QString& userId, bool isRefresh, const Failure& failure)
{
    updateConversation(userId, [&](ConversationState& conversation) {
        if (isRefresh) {
            conversation.isRefreshing = false;
        } else {
            conversation.isLoadingMore = false;
            conversation.loadMoreError = failure;
        }
    });
}

void MessageCubit::refreshMessages(ConversationState& conversation, const QList<Message>& page)
{
    const QSet<QString> newIds = idsOf(page);
    // Sent messages that the service returned are no longer local.
    conversation.drafts.removeIf([&](const Message& draft) { return newIds.contains(draft.id); });
    if (page.size() >= kPageSize) {
        // The older messages may not join up with this page.
        conversation.messages = page;
        // Older messages can be loaded again after the list was cut down to this page.
        conversation.hasMoreItems = true;
    } else if (!page.isEmpty()) {
        QList<Message> merged = page;
        for (const Message& message : conversation.messages.value_or(QList<Message>())) {
            if (!newIds.contains(message.id))
                merged.append(message);
        }
        conversation.messages = std::move(merged);
    }
    conversation.timestamp = now();
}

void MessageCubit::fetchMoreMessages(ConversationState& conversation, const QList<Message>& page)
{
    const QList<Message> existing = conversation.messages.value_or(QList<Message>());
    const QSet<QString> shownIds = idsOf(conversation.displayMessages());
    const QSet<QString> newIds = idsOf(page);
    // More may follow only if the page brought at least one id not already shown in drafts or
    // messages; an empty page, or one that repeats what is shown, ends the paging.
    conversation.hasMoreItems = std::any_of(
        page.cbegin(), page.cend(), [&](const Message& message) { return !shownIds.contains(message.id); });
    conversation.drafts.removeIf([&](const Message& draft) { return newIds.contains(draft.id); });
    // A message in both lists keeps the page's copy at the page's place. Example: shown 9, 8, 7
    // and page 7, 6, 5 give 9, 8, 7, 6, 5, with hasMoreItems true because of 6 and 5.
    QList<Message> merged;
    for (const Message& message : existing) {
        if (!newIds.contains(message.id))
            merged.append(message);
    }
    merged.append(page);
    conversation.messages = std::move(merged);
    if (existing.isEmpty())
        conversation.timestamp = now();
}

QCoro::Task<std::optional<Message>> MessageCubit::sendMessage(Message message, QString userId)
{
    // Only Sending blocks here; a message marked SendFailed passes and is sent again.
    if (isClosed() || state().conversation(userId).activityOf(message.id) == MessageActivity::Sending)
        co_return std::nullopt;
    updateConversation(userId, [&](ConversationState& conversation) {
        // A retry moves the failed message to the front instead of adding it again.
        conversation.drafts.removeIf([&](const Message& draft) { return draft.id == message.id; });
        conversation.drafts.prepend(message);
        // The activity is keyed by the local id until the service answers.
        conversation.messageActivities.insert(message.id, MessageActivity::Sending);
    });

    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    const std::optional<QString> inReplyToId
        = message.inReplyTo ? std::optional(message.inReplyTo->id) : std::nullopt;
    QCoro::Task<Message> request = repository->apiClient().sendMessage(userId, message.text, inReplyToId);
    const Outcome<Message> answer = co_await checkpointAsync(std::move(request));
    if (!alive)
        co_return std::nullopt;

    if (!answer) {
        logUnlessHttp(QStringLiteral("Sending a message failed"), answer.failure());
        // The draft stays with SendFailed, so the list offers it for a tap that resends.
        markActivity(userId, message.id, MessageActivity::SendFailed);
        co_return std::nullopt;
    }
    const Message& sent = answer.value();
    updateConversation(userId, [&](ConversationState& conversation) {
        // The local draft is swapped for the service's message, unless a refresh finished
        // meanwhile and already shows it, and the Sent mark moves to the service's id. Example: a
        // local id L answered as S loses its draft and activity, and S gets Sent.
        conversation.drafts.removeIf([&](const Message& draft) { return draft.id == message.id; });
        if (!idsOf(conversation.displayMessages()).contains(sent.id))
            conversation.drafts.prepend(sent);
        conversation.messageActivities.remove(message.id);
        conversation.messageActivities.insert(sent.id, MessageActivity::Sent);
    });
    co_return sent;
}

QCoro::Task<> MessageCubit::deleteMessage(Message message, QString userId)
{
    // A second delete of a message already being deleted is ignored; a message whose delete failed
    // may be deleted again.
    if (isClosed() || state().conversation(userId).activityOf(message.id) == MessageActivity::Deleting)
        co_return;
    updateConversation(userId, [&](ConversationState& conversation) {
        conversation.messageActivities.insert(message.id, MessageActivity::Deleting);
    });

    const CubitGuard alive = guard();
    const std::shared_ptr<ApiRepository> repository = m_repository;
    QCoro::Task<Message> request = repository->apiClient().deleteMessage(message.id);
    const Outcome<Message> answer = co_await checkpointAsync(std::move(request));
    if (!alive)
        co_return;

    // A 404 counts as success and falls through to the removal below; any other failure keeps the
    // message and marks it DeleteFailed.
    if (!answer && !isGone(answer.failure())) {
        logUnlessHttp(QStringLiteral("Deleting a message failed"), answer.failure());
        markActivity(userId, message.id, MessageActivity::DeleteFailed);
        co_return;
    }
    updateConversation(userId, [&](ConversationState& conversation) {
        const auto isDeleted = [&](const Message& shown) { return shown.id == message.id; };
        if (conversation.messages)
            conversation.messages->removeIf(isDeleted);
        conversation.drafts.removeIf(isDeleted);
        // The activity stays on the id after the message is removed from both lists.
        conversation.messageActivities.insert(message.id, MessageActivity::Deleted);
    });
}

void MessageCubit::loadThreads()
{
    // A Failure given to this handler ends the fetch the same way a failed page does.
    detach(fetchThreads(), this, [this](const Failure& failure) { stopFetchingThreads(failure); });
}

void MessageCubit::loadConversation(const QString& userId, bool isRefresh)
{
    detach(fetchConversation(userId, isRefresh), this, [this, userId, isRefresh](const Failure& failure) {
        stopLoadingConversation(userId, isRefresh, failure);
    });
}

void MessageCubit::send(const Message& message, const QString& userId)
{
    // The handler sees only the ids captured now, and marks the send as failed.
    detach(sendMessage(message, userId), this, [this, userId, messageId = message.id](const Failure&) {
        markActivity(userId, messageId, MessageActivity::SendFailed);
    });
}

void MessageCubit::remove(const Message& message, const QString& userId)
{
    detach(deleteMessage(message, userId), this, [this, userId, messageId = message.id](const Failure&) {
        markActivity(userId, messageId, MessageActivity::DeleteFailed);
    });
}

void MessageCubit::markActivity(const QString& userId, const QString& messageId, MessageActivity activity)
{
    updateConversation(userId,
        [&](ConversationState& conversation) { conversation.messageActivities.insert(messageId, activity); });
}

void MessageCubit::updateConversation(
    const QString& userId, const std::function<void(ConversationState&)>& change)
{
    MessageState next = state();
    // Copy, change and emit in one step, so views never see a half-changed conversation. The copy
    // is taken at call time, which is why the merges above run after their awaits.
    change(next.conversations[userId]);
    emitState(std::move(next));
}

QString MessageCubit::storagePrefix() const
{
    return QStringLiteral("MessageCubit");
}

QString MessageCubit::storageKey()
{
    // storageToken returns this same static key, so every instance reads and writes the threads
    // under one key within the storage it is given.
    return QStringLiteral("MessageCubitthreads");
}

QString MessageCubit::storageToken() const
{
    return storageKey();
}

HydratedCubit<MessageState>::Encoder MessageCubit::encoder() const
{
    return
        [](const MessageState& state) { return std::optional<QJsonValue>(MessageStateJson::encode(state)); };
}

std::optional<MessageState> MessageCubit::fromJson(const QJsonValue& json) const
{
    return MessageStateJson::decode(json);
}

} // namespace tavlo
