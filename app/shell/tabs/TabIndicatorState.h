#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqml.h>

#include <functional>

namespace tavlo {

// The glass thumb of the tab bar: where it is headed (as an alignment, -1 at
// the first slot's centre, +1 at the last's) while it rests on the current
// slot or follows a drag, and which slot a drag selects when it ends. The
// drawing springs after x.
class TabIndicatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tab bar's state owns its thumb")
    Q_PROPERTY(int count READ count NOTIFY layoutChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY layoutChanged)
    // Where the thumb is headed.
    Q_PROPERTY(double x READ x NOTIFY xChanged)
    Q_PROPERTY(double currentTarget READ currentTarget NOTIFY layoutChanged)
    Q_PROPERTY(bool isDown READ isDown NOTIFY pressChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY pressChanged)
    // Where the drawn thumb is now; the drawing reports it.
    Q_PROPERTY(double shownX READ shownX WRITE setShownX NOTIFY shownXChanged)
    // Whether the thumb is lifted: held down, or still far from its slot.
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    // Asked when a drag ends over another slot; false (an action) keeps the
    // current slot.
    using SlotSelector = std::function<bool(int slot)>;

    explicit TabIndicatorState(QObject* parent = nullptr);

    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    // Puts the thumb back on the current slot when either changes.
    void setLayout(int currentIndex, int count);
    void setSlotSelector(SlotSelector selector) { m_selectSlot = std::move(selector); }

    double x() const { return m_x; }
    double currentTarget() const;
    bool isDown() const { return m_isDown; }
    bool isDragging() const { return m_isDragging; }
    double shownX() const { return m_shownX; }
    void setShownX(double x);
    bool pressed() const;

    // A touch at localX of a bar barWidth wide.
    Q_INVOKABLE void press(double localX, double barWidth);
    Q_INVOKABLE void drag(double localX, double barWidth);
    // Ends the drag over the slot under the thumb.
    Q_INVOKABLE void release();
    Q_INVOKABLE void cancel();

    // The thumb's deformation at the velocity of its motion.
    Q_INVOKABLE QSizeF jelly(QPointF velocity) const;

signals:
    void layoutChanged();
    void xChanged();
    void pressChanged();
    void shownXChanged();
    void pressedChanged();

private:
    void moveTo(double x);
    void setFlags(bool down, bool dragging);

    SlotSelector m_selectSlot;
    int m_count = 0;
    int m_currentIndex = 0;
    double m_x = 0.0;
    double m_shownX = 0.0;
    bool m_isDown = false;
    bool m_isDragging = false;
};

} // namespace tavlo
