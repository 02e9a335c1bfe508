#pragma once

#include "core/list/CommonFooterStateMixin.h"
#include "data/models/Message.h"
#include "logic/messages/MessageActivity.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace tavlo {

// The direct messages exchanged with one other user: those the service
// returned, and the local ones it has not returned yet.
class ConversationState : public CommonFooterStateMixin {
    Q_GADGET
    Q_PROPERTY(bool isLoaded READ isLoaded CONSTANT)
    Q_PROPERTY(QVariantList displayMessages READ displayMessagesValue CONSTANT)
    Q_PROPERTY(bool isRefreshing MEMBER isRefreshing CONSTANT)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore CONSTANT)
    Q_PROPERTY(bool hasMoreItems MEMBER hasMoreItems CONSTANT)

public:
    // Fetched, newest first; absent until the first load.
    std::optional<QList<Message>> messages;
    // Shown before the fetched messages, newest first: messages being sent,
    // failed sends, and sent messages that no fetch has returned yet.
    QList<Message> drafts;
    // By message id.
    QHash<QString, MessageActivity> messageActivities;
    bool isRefreshing = false;
    bool isLoadingMore = false;
    std::optional<Failure> loadMoreError;
    bool hasMoreItems = true;
    // Milliseconds since 1970 of the last successful refresh, or of the
    // first load into an empty list.
    std::optional<qint64> timestamp;

    bool isLoaded() const { return messages.has_value(); }
    // The drafts followed by the fetched messages.
    QList<Message> displayMessages() const;
    QVariantList displayMessagesValue() const;
    std::optional<MessageActivity> activityOf(const QString& messageId) const;
    // Whether the message shows as an ordinary one: no activity, or sent.
    Q_INVOKABLE bool isNormal(const tavlo::Message& message) const;
    // The description of the message's activity; empty without one.
    Q_INVOKABLE QString activityText(const QString& messageId) const;

    int currentListCount() const override;
    bool isFooterLoading() const override { return isLoadingMore; }
    const std::optional<Failure>& footerLoadError() const override { return loadMoreError; }
    bool footerHasMoreItems() const override { return hasMoreItems; }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::ConversationState)
