#pragma once

#include "core/list/KeyedListAdapter.h"
#include "core/util/Clock.h"
#include "data/models/Message.h"
#include "logic/messages/MessageActivity.h"
#include "logic/messages/MessageSeparator.h"

#include <QPointer>

#include <optional>

namespace tavlo {

class MessageCubit;

// One message of a conversation as the list draws it.
struct ConversationRow {
    Message message;
    bool isMine = false;
    std::optional<MessageActivity> activity;
    MessageSeparator separator;
};

// The messages exchanged with one user, newest first, for a list view that
// shows the newest at its bottom. Follows the message holder; each change
// reaches the view as row changes, so it keeps its place while older
// messages arrive above and sent ones below.
class ConversationListModel : public KeyedListAdapter<ConversationRow> {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // the message id
        MessageRole, // the Message
        TextRole, // its text, plain
        IsMineRole, // sent by the signed-in user
        ResendableRole, // a send that failed, which a tap sends again
        SeparatorRole, // the MessageSeparator drawn above it
    };
    Q_ENUM(Role)

    ConversationListModel(MessageCubit* messages, QString userId, QString selfUserId,
        const Clock& clock = Clock::system(), QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Relative times move on with the clock and follow the language: the
    // rows are written again.
    Q_INVOKABLE void refreshTimes();

protected:
    QString keyOf(const ConversationRow& row) const override { return row.message.id; }
    bool sameContent(const ConversationRow& shown, const ConversationRow& other) const override;
    QVariant roleData(const ConversationRow& row, int role) const override;

private:
    void follow();

    QPointer<MessageCubit> m_messages;
    QString m_userId;
    QString m_selfUserId;
    const Clock& m_clock;
};

} // namespace tavlo
