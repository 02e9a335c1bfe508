#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The keys of a timeline: j or Down to the next status, k or Up to the one
// before, Page Down and Page Up a screen further, r or F5 to refresh, Home to
// the top, Enter to open the status, the menu key for the status's menu. Keys with Ctrl, Alt or Meta belong
// to the window's shortcuts.
class TimelineKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Action { None, Next, Previous, PageDown, PageUp, Refresh, Top, Open, Menu };
    Q_ENUM(Action)

    using QObject::QObject;

    Q_INVOKABLE static tavlo::TimelineKeys::Action actionFor(int key, int modifiers);
    // The row selected after a move from current (-1 when none is) in a list
    // of count rows.
    Q_INVOKABLE static int rowAfter(tavlo::TimelineKeys::Action action, int current, int count);
    // Where a list of viewHeight showing from offset rests after a page key:
    // a screen on, less a strip that stays in view for the eye to follow,
    // between its first offset (top) and its last (bottom). Other actions
    // leave it where it is.
    Q_INVOKABLE static double offsetAfter(
        tavlo::TimelineKeys::Action action, double offset, double viewHeight, double top, double bottom);
    // Where a list of viewHeight showing from offset, whose lowest
    // coveredBelow points lie under a floating bar, rests so that the row
    // from rowTop to rowBottom is in the uncovered part: it moves no more
    // than needed, and a row taller than that part shows its top.
    Q_INVOKABLE static double offsetShowing(
        double offset, double viewHeight, double coveredBelow, double rowTop, double rowBottom);
};

} // namespace tavlo
