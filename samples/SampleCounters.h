/*
 * Holds a Notification whose three counters QML can set one at a time. Each setter goes through
 * set, which emits the single changed signal only when a value differs, so the notification
 * property and all three counters refresh together.
 */
#pragma once

#include "data/models/Notification.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tavlo::samples {

// Unread counters a sample page makes up, as the selected account's would be.
class SampleCounters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mentions READ mentions WRITE setMentions NOTIFY changed)
    Q_PROPERTY(int directMessages READ directMessages WRITE setDirectMessages NOTIFY changed)
    Q_PROPERTY(int friendRequests READ friendRequests WRITE setFriendRequests NOTIFY changed)
    Q_PROPERTY(tavlo::Notification notification READ notification NOTIFY changed)

public:
    using QObject::QObject;

    int mentions() const { return int(m_notification.mentions); }
    void setMentions(int count) { set(m_notification.mentions, count); }
    int directMessages() const { return int(m_notification.directMessages); }
    void setDirectMessages(int count) { set(m_notification.directMessages, count); }
    int friendRequests() const { return int(m_notification.friendRequests); }
    void setFriendRequests(int count) { set(m_notification.friendRequests, count); }
    const Notification& notification() const { return m_notification; }

signals:
    void changed();

private:
    // The counters are qint64 in Notification but int in QML; a count widens on assignment, and
    // the getters narrow back with int() without loss for any value a setter stored.
    void set(qint64& counter, int count)
    {
        if (counter == count)
            return;
        counter = count;
        emit changed();
    }

    Notification m_notification;
};

} // namespace tavlo::samples
