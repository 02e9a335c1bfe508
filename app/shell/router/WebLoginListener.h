#pragma once

#include "data/events/EventSubscription.h"

#include <QObject>
#include <QUrl>

namespace tavlo {

class EventStreamService;

// Hands the sign-in callbacks that arrive over the event bus to the page
// waiting for them, for as long as the listener lives.
class WebLoginListener : public QObject {
    Q_OBJECT

public:
    explicit WebLoginListener(EventStreamService& events, QObject* parent = nullptr);

signals:
    void webLogin(const QUrl& callback);

private:
    EventSubscription m_subscription;
};

} // namespace tavlo
