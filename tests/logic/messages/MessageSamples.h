#pragma once

#include "data/models/Message.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavlo::samples {

// The other user of the conversations the tests hold.
inline const QString kOther = QStringLiteral("other");
inline const QString kTime = QStringLiteral("Sat Dec 12 08:00:00 +0000 2026");

inline QJsonObject slimProfileJson(const QString& id)
{
    return {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id.toUpper()}};
}

// A message from the account's user "me" to kOther.
inline QJsonObject messageJson(const QString& id, const QString& createdAt = kTime)
{
    return {
        {"id", id},
        {"text", "text of " + id},
        {"sender_id", "me"},
        {"recipient_id", kOther},
        {"sender_screen_name", "ME"},
        {"recipient_screen_name", kOther.toUpper()},
        {"sender", slimProfileJson("me")},
        {"recipient", slimProfileJson(kOther)},
        {"created_at", createdAt},
    };
}

inline Message message(const QString& id, const QString& createdAt = kTime)
{
    return Message::fromJson(messageJson(id, createdAt));
}

// Messages from "a b c".
inline QList<Message> messages(const QString& ids)
{
    QList<Message> list;
    for (const QString& id : ids.split(u' ', Qt::SkipEmptyParts))
        list.append(message(id));
    return list;
}

inline QJsonArray messagesJson(const QStringList& ids)
{
    QJsonArray array;
    for (const QString& id : ids)
        array.append(messageJson(id));
    return array;
}

// "a b c" for the messages' ids.
inline QString idsOf(const QList<Message>& list)
{
    QStringList ids;
    for (const Message& shown : list)
        ids.append(shown.id);
    return ids.join(u' ');
}

} // namespace tavlo::samples
