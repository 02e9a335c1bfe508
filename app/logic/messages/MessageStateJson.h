#pragma once

#include "logic/messages/MessageState.h"

#include <QJsonObject>
#include <QJsonValue>

namespace tavlo {

// The stored form of the direct-message state: the thread list and each
// conversation as JSON texts nested in a map, with the paging flags and
// times. Running loads and their failures are not stored.
class MessageStateJson {
public:
    MessageStateJson() = delete;

    static QJsonObject encode(const MessageState& state);
    // Accepts each nested text also as the JSON value it holds. An activity
    // that a restart interrupted becomes its failure: a message still sending
    // failed to send, one still deleting failed to delete. Throws
    // DecodingFailure for anything without the stored shape.
    static MessageState decode(const QJsonValue& json);
};

} // namespace tavlo
