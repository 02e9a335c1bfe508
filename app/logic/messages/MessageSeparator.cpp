/*
 * Chooses the line shown above one message. A message that has a recorded activity and is not
 * normal shows that activity on its sender's side. Any other message shows its relative time
 * centred, unless a normal older neighbour already shows the same time.
 */
#include "logic/messages/MessageSeparator.h"

#include "core/util/FanfouDateParser.h"

namespace tavlo {

MessageSeparator MessageSeparator::above(const ConversationState& conversation, const Message& message,
    const Message* older, const QString& selfUserId, const QDateTime& now)
{
    // The activity wins only when conversation.isNormal rejects the message; a normal message with
    // a recorded activity falls through to its time.
    if (const std::optional<MessageActivity> activity = conversation.activityOf(message.id);
        activity && !conversation.isNormal(message)) {
        return {
            message.senderId == selfUserId ? Side::Mine : Side::Other, messageActivityDescription(*activity)};
    }
    const QString time = FanfouDateParser::toFanfouRelativeFormat(message.createdAt, now);
    // Only a normal older neighbour can hide the time, so a message that follows a non-normal one
    // always shows its time.
    if (older && conversation.isNormal(*older)
        && FanfouDateParser::toFanfouRelativeFormat(older->createdAt, now) == time) {
        return {};
    }
    return {Side::Centre, time};
}

int MessageSeparator::alignment() const
{
    switch (side) {
    case Side::Mine:
        return Qt::AlignRight;
    case Side::Other:
        return Qt::AlignLeft;
    case Side::None:
    case Side::Centre:
        break;
    }
    return Qt::AlignHCenter;
}

} // namespace tavlo
