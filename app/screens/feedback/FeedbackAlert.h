#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace tavlo {

class MainRouter;

// The "Feedback & reports" alert: who to write to about Tavlo and about the
// service, with a button to each account's profile.
struct FeedbackAlert {
    QString title;
    QString message;
    // AlertButtonItem objects, children of the owner given, that open the
    // profiles through the router while it lives.
    QVariantList actions;

    static FeedbackAlert make(MainRouter* router, QObject* owner);
};

} // namespace tavlo
