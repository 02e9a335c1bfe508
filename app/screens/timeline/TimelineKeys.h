#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The keys of a timeline: j or Down to the next status, k or Up to the one
// before, r to refresh, Home to the top. Keys with Ctrl, Alt or Meta belong to
// the window's shortcuts.
class TimelineKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Action { None, Next, Previous, Refresh, Top };
    Q_ENUM(Action)

    using QObject::QObject;

    Q_INVOKABLE static tavlo::TimelineKeys::Action actionFor(int key, int modifiers);
    // The row selected after a move from current (-1 when none is) in a list
    // of count rows.
    Q_INVOKABLE static int rowAfter(tavlo::TimelineKeys::Action action, int current, int count);
};

} // namespace tavlo
