/*
 * Read-only views over one conversation's fetched messages, its local drafts and the activity of
 * each message.
 */
#include "logic/messages/ConversationState.h"

#include "core/util/VariantList.h"

namespace tavlo {

QList<Message> ConversationState::displayMessages() const
{
    // Before the first load messages is absent, and only the drafts are shown.
    QList<Message> shown = drafts;
    if (messages)
        shown.append(*messages);
    return shown;
}

QVariantList ConversationState::displayMessagesValue() const
{
    return toVariantList(displayMessages());
}

std::optional<MessageActivity> ConversationState::activityOf(const QString& messageId) const
{
    const auto activity = messageActivities.constFind(messageId);
    // constFind looks up without detaching the shared hash; an id with no entry gives nullopt.
    return activity != messageActivities.cend() ? std::optional(*activity) : std::nullopt;
}

bool ConversationState::isNormal(const Message& message) const
{
    const std::optional<MessageActivity> activity = activityOf(message.id);
    return !activity || *activity == MessageActivity::Sent;
}

QString ConversationState::activityText(const QString& messageId) const
{
    const std::optional<MessageActivity> activity = activityOf(messageId);
    return activity ? messageActivityDescription(*activity) : QString();
}

int ConversationState::currentListCount() const
{
    // The size displayMessages would have, counted without building the list.
    return int(drafts.size() + (messages ? messages->size() : 0));
}

} // namespace tavlo
