/*
 * Turns the message holder's display threads into keyed list rows. Each holder state change and
 * each refreshTimes call rebuilds every row, with its relative time measured against the injected
 * clock and its unread flag. The rows go to setItems, which matches them through keyOf, the other
 * user's id, and compares them through sameContent.
 */
#include "logic/messages/MessageThreadListModel.h"

#include "core/util/FanfouDateParser.h"
#include "logic/messages/MessageCubit.h"

namespace tavlo {

namespace {

// The thread's other user, as its last message names them.
SlimUserProfile otherUserOf(const MessageThread& thread)
{
    // Without a last message only the id is known, so the profile carries just that.
    if (!thread.dm)
        return SlimUserProfile {.id = thread.otherId};
    // The other user is the sender when they sent the last message, otherwise its recipient.
    return thread.dm->senderId == thread.otherId ? thread.dm->sender : thread.dm->recipient;
}

} // namespace

MessageThreadListModel::MessageThreadListModel(MessageCubit* messages, const Clock& clock, QObject* parent)
    : KeyedListAdapter<MessageThreadRow>(parent)
    , m_messages(messages)
    , m_clock(clock)
{
    // With a null holder the model stays empty and never updates. QPointer also turns follow into
    // a no-op once the holder is destroyed.
    if (messages)
        connect(messages, &CubitBase::stateChanged, this, &MessageThreadListModel::follow);
    follow();
}

QHash<int, QByteArray> MessageThreadListModel::roleNames() const
{
    return {
        {KeyRole, "key"},
        {OtherUserRole, "otherUser"},
        {NameRole, "name"},
        {AvatarRole, "avatar"},
        {TimeRole, "time"},
        {TextRole, "text"},
        {UnreadRole, "unread"},
    };
}

void MessageThreadListModel::refreshTimes()
{
    follow();
}

bool MessageThreadListModel::sameContent(const MessageThreadRow& shown, const MessageThreadRow& other) const
{
    // Rows compare by the last message's id and text, not the whole thread, so other thread
    // changes such as messageCount alone do not redraw a row.
    const auto lastId
        = [](const MessageThreadRow& row) { return row.thread.dm ? row.thread.dm->id : QString(); };
    const auto lastText
        = [](const MessageThreadRow& row) { return row.thread.dm ? row.thread.dm->text : QString(); };
    return lastId(shown) == lastId(other) && lastText(shown) == lastText(other)
        && shown.otherUser == other.otherUser && shown.time == other.time && shown.unread == other.unread;
}

QVariant MessageThreadListModel::roleData(const MessageThreadRow& row, int role) const
{
    switch (role) {
    case KeyRole:
        return row.thread.otherId;
    case OtherUserRole:
        return QVariant::fromValue(row.otherUser);
    case NameRole:
        // Falls back to the id when the profile has no screen name, as for a thread without a last
        // message.
        return row.otherUser.screenName.isEmpty() ? row.thread.otherId : row.otherUser.screenName;
    case AvatarRole:
        return row.otherUser.profileImageUrlLarge.value_or(QString());
    case TimeRole:
        return row.time;
    case TextRole:
        return row.thread.dm ? row.thread.dm->text : QString();
    case UnreadRole:
        return row.unread;
    default:
        return {};
    }
}

void MessageThreadListModel::follow()
{
    if (!m_messages)
        return;
    const MessageState& state = m_messages->state();
    // One now serves every row, so all rows built in one pass measure their times from the same
    // instant.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_clock.currentMSecsSinceEpoch(), Qt::UTC);
    QList<MessageThreadRow> rows;
    for (const MessageThread& thread : state.displayThreads()) {
        rows.append(MessageThreadRow {thread, otherUserOf(thread),
            thread.dm ? FanfouDateParser::toFanfouRelativeFormat(thread.dm->createdAt, now) : QString(),
            state.hasUnreadMessages(thread)});
    }
    setItems(rows);
}

} // namespace tavlo
