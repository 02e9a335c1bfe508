/*
 * Converts a direct message between JSON and Message, including both users' slim profiles and the
 * message it replies to. That reply is decoded and encoded by these same functions in turn.
 * inReplyToValue exposes the reply to QML.
 */
#include "data/models/Message.h"

#include "data/models/JsonFieldReader.h"
#include "data/models/OptionalVariant.h"

namespace tavlo {

Message Message::fromJson(const QJsonObject& json)
{
    const JsonFieldReader reader(json, "Message");
    Message message;
    message.id = reader.requiredString("id");
    message.text = reader.requiredString("text");
    message.senderId = reader.requiredString("sender_id");
    message.recipientId = reader.requiredString("recipient_id");
    message.senderScreenName = reader.requiredString("sender_screen_name");
    message.recipientScreenName = reader.requiredString("recipient_screen_name");
    // Both profiles are required objects, and a decoding failure in either fails the whole
    // message.
    message.sender = SlimUserProfile::fromJson(reader.requiredObject("sender"));
    message.recipient = SlimUserProfile::fromJson(reader.requiredObject("recipient"));
    message.createdAt = reader.requiredString("created_at");
    // A non-object value here, such as [] or false, means no reply and logs a warning; a reply
    // object that is malformed still throws. Each nested reply recurses one level deeper.
    if (const auto inReplyTo = reader.optionalModel("in_reply_to"))
        message.inReplyTo = std::make_shared<const Message>(fromJson(*inReplyTo));
    return message;
}

OrderedJsonObject Message::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("id"), id);
    json.insert(QStringLiteral("text"), text);
    json.insert(QStringLiteral("sender_id"), senderId);
    json.insert(QStringLiteral("recipient_id"), recipientId);
    json.insert(QStringLiteral("sender_screen_name"), senderScreenName);
    json.insert(QStringLiteral("recipient_screen_name"), recipientScreenName);
    json.insert(QStringLiteral("sender"), sender.toJson());
    json.insert(QStringLiteral("recipient"), recipient.toJson());
    json.insert(QStringLiteral("created_at"), createdAt);
    // A missing reply is written as JSON null, so the key is always present.
    json.insert(QStringLiteral("in_reply_to"),
        inReplyTo ? OrderedJsonValue(inReplyTo->toJson()) : OrderedJsonValue());
    return json;
}

QVariant Message::inReplyToValue() const
{
    // A null QVariant when there is no reply, otherwise the replied message as a Message value.
    return optionalVariant(inReplyTo);
}

} // namespace tavlo
