#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

namespace MessageActivities {
Q_NAMESPACE
QML_NAMED_ELEMENT(MessageActivity)

// What is happening to a message the user sends or deletes, in the order a
// message goes through it.
enum class MessageActivity { Sending, Sent, SendFailed, Deleting, Deleted, DeleteFailed };
Q_ENUM_NS(MessageActivity)

} // namespace MessageActivities

using MessageActivities::MessageActivity;

// The stored name of an activity ("sending", "sendFailed", ...).
QString messageActivityName(MessageActivity activity);
// The activity with that stored name; absent for an unknown name.
std::optional<MessageActivity> messageActivityFromName(const QString& name);
// The sentence the conversation shows for the activity, in the current language.
QString messageActivityDescription(MessageActivity activity);

} // namespace tavlo
