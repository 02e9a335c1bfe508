/*
 * Declares the direct-message model and exposes every field to QML as a read-only property of a
 * gadget value.
 */
#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/SlimUserProfile.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace tavlo {

// One direct message.
struct Message {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString senderId MEMBER senderId CONSTANT)
    Q_PROPERTY(QString recipientId MEMBER recipientId CONSTANT)
    Q_PROPERTY(QString senderScreenName MEMBER senderScreenName CONSTANT)
    Q_PROPERTY(QString recipientScreenName MEMBER recipientScreenName CONSTANT)
    Q_PROPERTY(tavlo::SlimUserProfile sender MEMBER sender CONSTANT)
    Q_PROPERTY(tavlo::SlimUserProfile recipient MEMBER recipient CONSTANT)
    Q_PROPERTY(QString createdAt MEMBER createdAt CONSTANT)
    Q_PROPERTY(QVariant inReplyTo READ inReplyToValue CONSTANT)

public:
    QString id;
    QString text;
    QString senderId;
    QString recipientId;
    QString senderScreenName;
    QString recipientScreenName;
    SlimUserProfile sender;
    SlimUserProfile recipient;
    QString createdAt;
    // A pointer, because a struct cannot hold itself by value. Since it is shared and const,
    // copies of a Message share one reply.
    std::shared_ptr<const Message> inReplyTo;

    static Message fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    // QML cannot read a shared_ptr, so inReplyTo is offered through this accessor as null or a
    // Message variant.
    QVariant inReplyToValue() const;
};

} // namespace tavlo
