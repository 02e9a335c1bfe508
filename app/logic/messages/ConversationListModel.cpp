/*
 * Turns one conversation of the message holder into keyed rows for a list view. follow reads the
 * conversation and pairs each message with whether the signed-in user sent it, its activity and
 * the separator above it, then hands the list to setItems. It runs once at construction, on every
 * stateChanged of the holder, and from refreshTimes. keyOf gives the message id, while sameContent
 * and roleData decide what a row shows.
 */
#include "logic/messages/ConversationListModel.h"

#include "logic/messages/MessageCubit.h"

namespace tavlo {

ConversationListModel::ConversationListModel(
    MessageCubit* messages, QString userId, QString selfUserId, const Clock& clock, QObject* parent)
    : KeyedListAdapter<ConversationRow>(parent)
    , m_messages(messages)
    , m_userId(std::move(userId))
    , m_selfUserId(std::move(selfUserId))
    , m_clock(clock)
{
    // Without a holder nothing is connected and follow returns at once, so the list stays empty.
    if (messages)
        connect(messages, &CubitBase::stateChanged, this, &ConversationListModel::follow);
    follow();
}

QHash<int, QByteArray> ConversationListModel::roleNames() const
{
    return {
        {KeyRole, "key"},
        {MessageRole, "message"},
        {TextRole, "text"},
        {IsMineRole, "isMine"},
        {ResendableRole, "resendable"},
        {SeparatorRole, "separator"},
    };
}

void ConversationListModel::refreshTimes()
{
    follow();
}

bool ConversationListModel::sameContent(const ConversationRow& shown, const ConversationRow& other) const
{
    // The id is the key and is not compared; of the message itself, only its text and creation
    // time are.
    return shown.message.text == other.message.text && shown.message.createdAt == other.message.createdAt
        && shown.isMine == other.isMine && shown.activity == other.activity
        && shown.separator == other.separator;
}

QVariant ConversationListModel::roleData(const ConversationRow& row, int role) const
{
    switch (role) {
    case KeyRole:
        return row.message.id;
    case MessageRole:
        return QVariant::fromValue(row.message);
    case TextRole:
        return row.message.text;
    case IsMineRole:
        return row.isMine;
    case ResendableRole:
        return row.activity == MessageActivity::SendFailed;
    case SeparatorRole:
        return QVariant::fromValue(row.separator);
    default:
        return {};
    }
}

void ConversationListModel::follow()
{
    if (!m_messages)
        return;
    const ConversationState conversation = m_messages->state().conversation(m_userId);
    const QList<Message> shown = conversation.displayMessages();
    // One time serves the whole pass, so every separator is measured against the same moment from
    // the injected clock.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_clock.currentMSecsSinceEpoch(), Qt::UTC);
    QList<ConversationRow> rows;
    rows.reserve(shown.size());
    for (qsizetype index = 0; index < shown.size(); ++index) {
        const Message& message = shown.at(index);
        // The list is newest first, so the next index holds the older neighbour; the last message
        // has none.
        const Message* older = index + 1 < shown.size() ? &shown.at(index + 1) : nullptr;
        rows.append(
            ConversationRow {message, message.senderId == m_selfUserId, conversation.activityOf(message.id),
                MessageSeparator::above(conversation, message, older, m_selfUserId, now)});
    }
    setItems(rows);
}

} // namespace tavlo
