/*
 * Derives what the direct-message screens show from the fetched threads and the per-user
 * conversations: one user's conversation, a thread's unread flag, the message a thread row shows,
 * and the thread list itself. displayThreads first takes the fetched threads, each with its
 * message replaced through lastDisplayMessageInThread. It then adds made-up threads for
 * conversations that hold only drafts. currentListCount is derived from that list, so each call
 * rebuilds the whole list.
 */
#include "logic/messages/MessageState.h"

#include "core/util/FanfouDateParser.h"
#include "core/util/VariantList.h"

#include <QDateTime>
#include <QSet>

namespace tavlo {

namespace {

// A local message replaces the thread's only when this much newer, so that
// the same message with a time rounded differently does not count.
constexpr qint64 kNewerByMs = 1000;

} // namespace

ConversationState MessageState::conversation(const QString& userId) const
{
    return conversations.value(userId);
}

bool MessageState::hasUnreadMessages(const MessageThread& thread) const
{
    if (!thread.newConversation)
        return false;
    const auto conversation = conversations.constFind(thread.otherId);
    // With no loaded conversation, no load time or no last message, the thread's own new flag
    // stands.
    if (conversation == conversations.cend() || !conversation->timestamp || !thread.dm)
        return true;
    const QDateTime threadTime = FanfouDateParser::parseFanfouDate(thread.dm->createdAt);
    // An unparsable thread time also keeps the flag. Example: a conversation loaded at 1000 ms
    // with a last message at 2000 ms counts as unread; loaded at 3000 ms, it counts as read.
    return !threadTime.isValid() || *conversation->timestamp <= threadTime.toMSecsSinceEpoch();
}

std::optional<Message> MessageState::lastDisplayMessageInThread(const MessageThread& thread) const
{
    const auto conversation = conversations.constFind(thread.otherId);
    if (conversation == conversations.cend())
        return thread.dm;
    const QList<Message> shown = conversation->displayMessages();
    if (shown.isEmpty())
        return thread.dm;
    // The first of the conversation's display messages is the one weighed against the thread's.
    const Message& local = shown.constFirst();
    if (!thread.dm)
        return local;
    // A thread whose last message was deleted here shows the one before it.
    if (conversation->activityOf(local.id) == MessageActivity::Deleted
        || conversation->activityOf(thread.dm->id) == MessageActivity::Deleted)
        return local;
    const QDateTime localTime = FanfouDateParser::parseFanfouDate(local.createdAt);
    const QDateTime threadTime = FanfouDateParser::parseFanfouDate(thread.dm->createdAt);
    // Example: a local message 1500 ms after the thread's shows instead of it; one only 800 ms
    // after leaves the thread's in place. If either time is unparsable, the thread's message
    // stays.
    if (localTime.isValid() && threadTime.isValid() && threadTime.msecsTo(localTime) >= kNewerByMs)
        return local;
    return thread.dm;
}

QList<MessageThread> MessageState::displayThreads() const
{
    QList<MessageThread> shown;
    QSet<QString> threaded;
    for (const MessageThread& thread : threads.value_or(QList<MessageThread>())) {
        MessageThread display = thread;
        display.dm = lastDisplayMessageInThread(thread);
        threaded.insert(thread.otherId);
        shown.append(std::move(display));
    }
    for (auto conversation = conversations.cbegin(); conversation != conversations.cend(); ++conversation) {
        // A user already listed by a fetched thread is skipped, as is a conversation with no
        // drafts. Local-only threads follow the fetched ones in the map's key order.
        if (conversation->drafts.isEmpty() || threaded.contains(conversation.key()))
            continue;
        MessageThread local;
        local.dm = conversation->drafts.constFirst();
        local.otherId = conversation.key();
        // The count of a local-only thread is its number of drafts.
        local.messageCount = conversation->drafts.size();
        shown.append(std::move(local));
    }
    return shown;
}

QVariantList MessageState::displayThreadsValue() const
{
    return toVariantList(displayThreads());
}

int MessageState::currentListCount() const
{
    return int(displayThreads().size());
}

} // namespace tavlo
