/*
 * Converts the direct-message state to and from the JSON object that stores it. Encoding writes
 * the thread list and the conversation map as JSON texts nested in string values, and each
 * conversation holds its messages, drafts and activities as texts too. Decoding unwraps each
 * string by parsing it, or accepts the value itself, then rebuilds every conversation. Missing or
 * null lists stay absent, and values of the wrong shape throw DecodingFailure. A timestamp that is
 * not a whole number becomes none, and a missing hasMoreItems keeps its default.
 */
#include "logic/messages/MessageStateJson.h"

#include "common/OrderedJsonObject.h"
#include "core/errors/DecodingFailure.h"
#include "data/boxes/JsonText.h"
#include "data/models/ModelList.h"

#include <QJsonArray>

#include <cmath>
#include <vector>

namespace tavlo {

namespace {

const QString kThreads = QStringLiteral("threads");
const QString kConversations = QStringLiteral("conversations");
const QString kMessages = QStringLiteral("messages");
const QString kDrafts = QStringLiteral("drafts");
const QString kMessageActivities = QStringLiteral("messageActivities");
const QString kTimestamp = QStringLiteral("timestamp");
const QString kHasMoreItems = QStringLiteral("hasMoreItems");

template<class Model> QString listText(const QList<Model>& models)
{
    // Writes each model's toJson into one array text, in list order; an empty list gives an empty
    // array.
    std::vector<OrderedJsonValue> elements;
    elements.reserve(models.size());
    for (const Model& model : models)
        elements.emplace_back(model.toJson());
    QByteArray text;
    OrderedJsonValue(std::move(elements)).writeTo(text);
    return QString::fromUtf8(text);
}

template<class Model> QString optionalListText(const std::optional<QList<Model>>& models)
{
    // An absent list is stored as the text null, which decodes to a JSON null and so reads back as
    // absent.
    return models ? listText(*models) : QStringLiteral("null");
}

QJsonValue timestampValue(const std::optional<qint64>& timestamp)
{
    // A missing timestamp is stored as a JSON null, which timestampOf reads back as none.
    return timestamp ? QJsonValue(*timestamp) : QJsonValue();
}

OrderedJsonObject conversationJson(const ConversationState& conversation)
{
    // Activities are stored by name, under the same keys as in the conversation's map.
    QJsonObject activities;
    for (auto activity = conversation.messageActivities.cbegin();
         activity != conversation.messageActivities.cend(); ++activity)
        activities.insert(activity.key(), messageActivityName(activity.value()));
    OrderedJsonObject json;
    json.insert(kMessages, optionalListText(conversation.messages));
    // Drafts are always written, even when empty, because their list is not optional.
    json.insert(kDrafts, listText(conversation.drafts));
    json.insert(kMessageActivities, QString::fromUtf8(JsonText::encode(activities)));
    json.insert(kTimestamp, timestampValue(conversation.timestamp));
    json.insert(kHasMoreItems, conversation.hasMoreItems);
    return json;
}

// A nested value, stored as JSON text or as the value itself.
QJsonValue unwrapped(const QJsonValue& value)
{
    // Every string is parsed as JSON text, so a nested value written as text and one stored
    // directly decode alike.
    return value.isString() ? JsonText::decode(value.toString().toUtf8()) : value;
}

QJsonObject objectOf(const QJsonValue& stored, const char* what)
{
    const QJsonValue value = unwrapped(stored);
    if (!value.isObject())
        throw DecodingFailure(QStringLiteral("stored %1: not an object").arg(QLatin1String(what)));
    return value.toObject();
}

template<class Model> std::optional<QList<Model>> optionalListOf(const QJsonValue& stored, const char* what)
{
    const QJsonValue value = unwrapped(stored);
    // Missing and null both mean absent, which also covers the text null written by
    // optionalListText.
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isArray())
        throw DecodingFailure(QStringLiteral("stored %1: not a list").arg(QLatin1String(what)));
    return decodeModelList<Model>(value.toArray(), what);
}

std::optional<qint64> timestampOf(const QJsonValue& value)
{
    // Only whole numbers count: 42 gives 42, while 1.5, a string or a null gives none.
    if (value.isDouble() && std::trunc(value.toDouble()) == value.toDouble())
        return value.toInteger();
    return std::nullopt;
}

bool hasMoreItemsOf(const QJsonObject& json, bool otherwise)
{
    const QJsonValue value = json.value(kHasMoreItems);
    // Any value that is not a bool, including a missing one, keeps the default passed in.
    return value.isBool() ? value.toBool() : otherwise;
}

MessageActivity restoredActivity(MessageActivity stored)
{
    switch (stored) {
    // A restart cannot finish a send or a delete, so each running activity comes back as its
    // failure; every other activity is kept as stored.
    case MessageActivity::Sending:
        return MessageActivity::SendFailed;
    case MessageActivity::Deleting:
        return MessageActivity::DeleteFailed;
    default:
        return stored;
    }
}

ConversationState conversationOf(const QJsonValue& stored)
{
    const QJsonObject json = objectOf(stored, "conversation");
    ConversationState conversation;
    conversation.messages = optionalListOf<Message>(json.value(kMessages), "messages");
    // Missing drafts become an empty list, because a conversation's drafts are never absent.
    conversation.drafts = optionalListOf<Message>(json.value(kDrafts), "drafts").value_or(QList<Message>());
    const QJsonValue activities = json.value(kMessageActivities);
    if (!activities.isUndefined() && !activities.isNull()) {
        const QJsonObject names = objectOf(activities, "message activities");
        for (auto name = names.constBegin(); name != names.constEnd(); ++name) {
            // A name that messageActivityFromName does not know is dropped rather than failing the
            // whole decode.
            if (const auto activity = messageActivityFromName(name.value().toString()))
                conversation.messageActivities.insert(name.key(), restoredActivity(*activity));
        }
    }
    conversation.timestamp = timestampOf(json.value(kTimestamp));
    // Passing the new conversation's own default keeps that default when the flag is missing.
    conversation.hasMoreItems = hasMoreItemsOf(json, conversation.hasMoreItems);
    return conversation;
}

} // namespace

QJsonObject MessageStateJson::encode(const MessageState& state)
{
    OrderedJsonObject conversations;
    for (auto conversation = state.conversations.cbegin(); conversation != state.conversations.cend();
         ++conversation)
        conversations.insert(conversation.key(), conversationJson(conversation.value()));
    // isFetching and fetchError are not written, so a decoded state starts with no load running
    // and no error.
    return {
        {kThreads, optionalListText(state.threads)},
        {kConversations, QString::fromUtf8(conversations.toJsonText())},
        {kTimestamp, timestampValue(state.timestamp)},
        {kHasMoreItems, state.hasMoreItems},
    };
}

MessageState MessageStateJson::decode(const QJsonValue& json)
{
    const QJsonObject stored = objectOf(json, "message state");
    MessageState state;
    state.threads = optionalListOf<MessageThread>(stored.value(kThreads), "message threads");
    const QJsonValue conversations = stored.value(kConversations);
    // Missing or null conversations leave the map empty rather than failing.
    if (!conversations.isUndefined() && !conversations.isNull()) {
        const QJsonObject byUser = objectOf(conversations, "conversations");
        for (auto conversation = byUser.constBegin(); conversation != byUser.constEnd(); ++conversation)
            state.conversations.insert(conversation.key(), conversationOf(conversation.value()));
    }
    state.timestamp = timestampOf(stored.value(kTimestamp));
    state.hasMoreItems = hasMoreItemsOf(stored, state.hasMoreItems);
    return state;
}

} // namespace tavlo
