#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/Message.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// One conversation of the direct-message list.
struct MessageThread {
    Q_GADGET
    Q_PROPERTY(QVariant dm READ dmValue CONSTANT)
    Q_PROPERTY(QString otherId MEMBER otherId CONSTANT)
    Q_PROPERTY(qint64 messageCount MEMBER messageCount CONSTANT)
    Q_PROPERTY(bool newConversation MEMBER newConversation CONSTANT)

public:
    // The thread's last message.
    std::optional<Message> dm;
    // The other user's id.
    QString otherId;
    qint64 messageCount = 0;
    bool newConversation = false;

    static MessageThread fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    QVariant dmValue() const;
};

} // namespace tavlo
