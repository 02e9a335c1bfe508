#pragma once

#include "core/list/CommonFooterStateMixin.h"
#include "data/models/MessageThread.h"
#include "logic/messages/ConversationState.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tavlo {

// The account's direct messages: the list of conversation threads and, per
// other user, the conversation loaded so far.
class MessageState : public CommonFooterStateMixin {
    Q_GADGET
    Q_PROPERTY(bool isLoaded READ isLoaded CONSTANT)
    Q_PROPERTY(QVariantList displayThreads READ displayThreadsValue CONSTANT)
    Q_PROPERTY(bool isFetching MEMBER isFetching CONSTANT)
    Q_PROPERTY(QString fetchErrorText READ fetchErrorText CONSTANT)
    Q_PROPERTY(bool hasMoreItems MEMBER hasMoreItems CONSTANT)

public:
    // Absent until the first fetch.
    std::optional<QList<MessageThread>> threads;
    // By the other user's id.
    QMap<QString, ConversationState> conversations;
    bool isFetching = false;
    std::optional<Failure> fetchError;
    bool hasMoreItems = true;
    // Milliseconds since 1970 of the last successful thread fetch.
    std::optional<qint64> timestamp;

    bool isLoaded() const { return threads.has_value(); }
    QString fetchErrorText() const { return fetchError ? fetchError->message : QString(); }
    // The user's conversation, or an empty one not loaded yet.
    Q_INVOKABLE tavlo::ConversationState conversation(const QString& userId) const;

    // The thread's new-messages flag, unless the conversation was loaded
    // after the thread's last message.
    Q_INVOKABLE bool hasUnreadMessages(const tavlo::MessageThread& thread) const;
    // The message a thread row shows: the conversation's first one where the
    // user has acted on it here, or where it is at least a second newer than
    // the thread's; else the thread's own.
    std::optional<Message> lastDisplayMessageInThread(const MessageThread& thread) const;
    // The fetched threads showing their last display message, then one
    // thread for each conversation whose only messages are local.
    QList<MessageThread> displayThreads() const;
    QVariantList displayThreadsValue() const;

    int currentListCount() const override;
    bool isFooterLoading() const override { return isFetching; }
    const std::optional<Failure>& footerLoadError() const override { return fetchError; }
    bool footerHasMoreItems() const override { return hasMoreItems; }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::MessageState)
