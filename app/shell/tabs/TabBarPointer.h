#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace tavlo {

class FrostedTabBarState;

// One finger on the tab bar, told in positions along the row of cells: it
// lifts the thumb at once; moved further than the drag distance it drags
// the thumb and the release selects the slot under it; otherwise the
// release taps the slot pressed, and a long press there goes to the slot
// when it takes one (an action), leaving nothing for the release.
class TabBarPointer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::FrostedTabBarState* bar READ bar WRITE setBar NOTIFY barChanged)

public:
    // How far a finger travels before a press becomes a drag.
    static constexpr double kDragDistance = 8.0;

    explicit TabBarPointer(QObject* parent = nullptr);

    FrostedTabBarState* bar() const { return m_bar; }
    void setBar(FrostedTabBarState* bar);

    // localX along a row rowWidth wide, whose slots share it equally.
    Q_INVOKABLE void press(double localX, double rowWidth);
    Q_INVOKABLE void move(double localX, double rowWidth);
    Q_INVOKABLE void release();
    Q_INVOKABLE void hold();
    Q_INVOKABLE void cancel();

    // The slot under localX of a row of count equal cells.
    static int slotAt(double localX, double rowWidth, int count);

signals:
    void barChanged();

private:
    enum class Phase { Idle, Pressed, Dragging, Held };

    QPointer<FrostedTabBarState> m_bar;
    Phase m_phase = Phase::Idle;
    double m_startX = 0.0;
    int m_pressedSlot = -1;
};

} // namespace tavlo
