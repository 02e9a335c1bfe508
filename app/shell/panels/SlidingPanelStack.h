#pragma once

#include "shell/panels/DirectionalPanGestureRecognizer.h"
#include "shell/panels/PanelEntry.h"
#include "shell/panels/PanelLayoutDelegate.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqml.h>

#include <functional>
#include <memory>

namespace tavlo {

class SpringAnimator;

// A horizontal stack of pages: the top one in full, those below pushed left
// and piled, those above peeking in as strips at the right. Panels slide in
// when added and out when removed, and are dragged sideways (or swiped with
// a touchpad) to go back, to pull a peeking panel forward or to throw panels
// away, all on springs. It knows nothing of routes: its owner hands it the
// entries and a builder, and hears through onPopToDepth when the user
// dismissed panels; the owner then hands it the shortened list.
//
// Each panel is a frame made from panelDelegate (the look: shadow, grip,
// dim) holding the built page; the stack sets on the frame its `dim`,
// `takesInput` and `elevation`. A panel that does not take input (a
// peeking strip, one mostly covered) passes no press to its page: a click
// on it brings it forward.
class SlidingPanelStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel container makes one stack per branch")
    Q_PROPERTY(QQmlComponent* panelDelegate READ panelDelegate WRITE setPanelDelegate NOTIFY panelDelegateChanged)
    Q_PROPERTY(int topIndex READ topIndex NOTIFY topIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY topIndexChanged)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged)

public:
    // Makes the page of a panel; called once per id while the id lives.
    using Builder = std::function<std::unique_ptr<QQuickItem>(const PanelEntry& entry)>;

    // The three springs: panels settling, a new panel sliding in, removed
    // panels sliding out.
    static constexpr double kSettleStiffness = 500;
    static constexpr double kSettleDamping = 30;
    static constexpr double kEnterStiffness = 350;
    static constexpr double kEnterDamping = 28;
    static constexpr double kExitStiffness = 200;
    static constexpr double kExitDamping = 30;

    explicit SlidingPanelStack(QQuickItem* parent = nullptr);
    ~SlidingPanelStack() override;

    void setBuilder(Builder builder) { m_builder = std::move(builder); }
    void setOnPopToDepth(std::function<void(int depth)> onPopToDepth) { m_onPopToDepth = std::move(onPopToDepth); }
    void setInsets(double left, double right);
    QQmlComponent* panelDelegate() const { return m_panelDelegate; }
    void setPanelDelegate(QQmlComponent* component);

    // Root first. Entries equal to the current ones change nothing.
    void setPanels(const QList<PanelEntry>& panels);
    const QList<PanelEntry>& panels() const { return m_panels; }
    int count() const { return int(m_panels.size()); }
    int topIndex() const { return m_top; }
    bool isRootDocked() const { return m_rootDocked; }
    bool isDragging() const { return m_drag.has_value(); }
    PanelLayoutDelegate layout() const;

    // Where a panel (live or leaving) is now; NaN for an unknown id.
    double currentLeft(const QString& id) const;
    bool isExiting(const QString& id) const { return m_exiting.contains(id); }
    bool takesInput(const QString& id) const;
    double dimOf(const QString& id) const;
    QQuickItem* pageOf(const QString& id) const { return m_builtPages.value(id); }
    // Whether any panel is still moving.
    bool isMoving() const;
    // Shows every panel at rest at once, ending running springs and
    // removing leaving panels (for a picture of the stack).
    void completeMotion();

    // Makes the panel at index the top, the others settling around it.
    Q_INVOKABLE void bringForward(int index);
    // The top moves by step (Ctrl+Tab, Ctrl+Shift+Tab) when there is a panel there.
    Q_INVOKABLE void moveTop(int step);

    // A drag of the panel at index grabbed at stackX, moved by dx at a time
    // and released at velocity (pixels per second). Pointer and wheel
    // input end here.
    void beginDrag(int index, double stackX);
    void updateDrag(double dx);
    void endDrag(double velocity);

signals:
    void panelDelegateChanged();
    void topIndexChanged();
    void draggingChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    struct Drag {
        int target = 0;
        double offset = 0;
        double startOffset = 0;
        QHash<QString, double> startLefts;
    };
    struct ExitingPanel {
        PanelEntry entry;
        QPointer<SpringAnimator> controller;
        double startLeft = 0;
    };
    struct Press {
        int index = -1;
        bool blocked = false;
        bool wheel = false;
        double lastX = 0;
    };

    double stackWidth() const;
    double restingLeft(int index) const;
    double restingLeft(int index, int top) const;
    double liveLeft(int index) const;
    double draggedLeft(int index) const;
    double appliedOffset(double x) const;
    QHash<QString, double> snapshotLefts() const;
    int indexOf(const QString& id) const;
    // The live panel whose frame holds the item; -1 for none or a leaving one.
    int panelIndexOf(const QQuickItem* item) const;
    int panelIndexAt(double stackX) const;
    bool takesInput(int index) const;
    double dimOf(int index) const;

    SpringAnimator* newController(double value);
    void spring(SpringAnimator& controller, double stiffness, double damping, double target, double velocity);
    void settle(const QHash<QString, double>& lefts, double velocity);
    void dismissFrom(int index, const QHash<QString, double>& lefts, double velocity);
    void syncControllers(const QList<PanelEntry>& old, QHash<QString, double> oldLefts);
    void finishExit(SpringAnimator* controller);
    void cancelDrag();
    void stopControllers();
    void dropUnusedPages();
    QQuickItem* frameFor(const PanelEntry& entry);
    void place();

    bool startPointer(QPointF scenePosition, qint64 timestamp, const QQuickItem* item);
    bool movePointer(QPointF scenePosition, qint64 timestamp);
    void releasePointer();
    void wheelDrag(QWheelEvent* event);

    Builder m_builder;
    std::function<void(int)> m_onPopToDepth;
    QPointer<QQmlComponent> m_panelDelegate;
    double m_leftInset = 0;
    double m_rightInset = 0;
    QList<PanelEntry> m_panels;
    int m_top = 0;
    bool m_rootDocked = false;
    bool m_started = false;
    QHash<QString, SpringAnimator*> m_controllers;
    QHash<QString, ExitingPanel> m_exiting;
    QHash<QString, QQuickItem*> m_builtPages;
    QHash<QString, QQuickItem*> m_frames;
    std::optional<Drag> m_drag;
    double m_exitVelocity = 0;
    QString m_exitPanelId;
    DirectionalPanGestureRecognizer m_recognizer;
    Press m_press;
    // A touchpad swipe has no release: it ends when the wheel rests.
    QTimer m_wheelRest;
};

} // namespace tavlo
