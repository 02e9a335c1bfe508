/*
 * Converts one conversation entry of the direct-message list between JSON and MessageThread. dm is
 * read leniently and the other three fields strictly.
 */
#include "data/models/MessageThread.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"

namespace tavlo {

MessageThread MessageThread::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "MessageThread");
    MessageThread thread;
    // A non-object dm reads as no last message and logs a warning.
    if (const auto dm = reader.optionalModel("dm"))
        thread.dm = Message::fromJson(*dm);
    thread.otherId = reader.requiredString("otherid");
    // msg_num must be a number; a fraction truncates, so 3.9 gives 3.
    thread.messageCount = reader.requiredInt("msg_num");
    thread.newConversation = reader.requiredBool("new_conv");
    return thread;
}

OrderedJsonObject MessageThread::toJson() const
{
    OrderedJsonObject json;
    // A missing dm is written as null.
    json.insert(QStringLiteral("dm"), dm ? OrderedJsonValue(dm->toJson()) : OrderedJsonValue());
    json.insert(QStringLiteral("otherid"), otherId);
    json.insert(QStringLiteral("msg_num"), messageCount);
    json.insert(QStringLiteral("new_conv"), newConversation);
    return json;
}

QVariant MessageThread::dmValue() const
{
    return optionalVariant(dm);
}

} // namespace tavlo
