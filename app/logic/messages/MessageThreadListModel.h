#pragma once

#include "core/list/KeyedListAdapter.h"
#include "core/util/Clock.h"
#include "data/models/MessageThread.h"

#include <QPointer>

namespace tavlo {

class MessageCubit;

// One conversation of the thread list as a row draws it: the other user,
// the last message shown and its time, and whether it holds unread messages.
struct MessageThreadRow {
    MessageThread thread;
    SlimUserProfile otherUser;
    QString time;
    bool unread = false;
};

// The account's conversation threads for a list view, following the
// message holder, each change applied as row changes.
class MessageThreadListModel : public KeyedListAdapter<MessageThreadRow> {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // the other user's id
        OtherUserRole, // the other user's SlimUserProfile
        NameRole, // the other user's name
        AvatarRole, // the other user's avatar address; empty without one
        TimeRole, // the relative time of the last message shown
        TextRole, // the last message's text, plain
        UnreadRole, // the thread holds messages not read yet
    };
    Q_ENUM(Role)

    explicit MessageThreadListModel(
        MessageCubit* messages, const Clock& clock = Clock::system(), QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Relative times move on with the clock and follow the language: the
    // rows are written again.
    Q_INVOKABLE void refreshTimes();

protected:
    QString keyOf(const MessageThreadRow& row) const override { return row.thread.otherId; }
    bool sameContent(const MessageThreadRow& shown, const MessageThreadRow& other) const override;
    QVariant roleData(const MessageThreadRow& row, int role) const override;

private:
    void follow();

    QPointer<MessageCubit> m_messages;
    const Clock& m_clock;
};

} // namespace tavlo
