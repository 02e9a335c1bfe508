#pragma once

#include "data/models/Message.h"
#include "logic/messages/ConversationState.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The line drawn above a message of a conversation: its time, centred, where
// the time shown changes; what is happening to it (sending, failed, deleting)
// on its sender's side; nothing under a message of the same time.
struct MessageSeparator {
    Q_GADGET
    QML_VALUE_TYPE(messageSeparator)
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // Qt::AlignHCenter, or the sender's side: Qt::AlignRight for the
    // signed-in user's messages, Qt::AlignLeft for the other user's.
    Q_PROPERTY(int alignment READ alignment CONSTANT)

public:
    enum class Side { None, Centre, Other, Mine };

    Side side = Side::None;
    QString text;

    // The line above `message`, whose older neighbour is `older` (none for
    // the oldest message, which shows its time). Times are relative to now.
    static MessageSeparator above(const ConversationState& conversation, const Message& message,
        const Message* older, const QString& selfUserId, const QDateTime& now);

    bool shown() const { return side != Side::None; }
    int alignment() const;

    bool operator==(const MessageSeparator&) const = default;
};

} // namespace tavlo
