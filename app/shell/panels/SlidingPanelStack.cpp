/*
 * Lays out a list of panels side by side, each in a frame made from the panel delegate, holding a
 * page made by the builder for its id. Each panel id owns a spring controller running from 0 (left
 * edge at the stack's right edge) to 1 (at its resting place); a panel's left is interpolated from
 * it. During a drag, positions come instead from a snapshot taken at the start plus the damped
 * drag offset. setPanels compares the new list with the old: kept panels spring to new places, new
 * ones enter, and removed ones share one exit controller until they leave. Every controller tick
 * polishes, and place() then writes position, size, z, input, dim and elevation to each frame.
 * Pointer and wheel input reach the stack through the child event filter and are turned into
 * drags.
 */
#include "shell/panels/SlidingPanelStack.h"

#include "shell/ui/spring/SpringAnimator.h"

#include <QMouseEvent>
#include <QQmlProperty>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavlo {
namespace {

// A stack not laid out yet counts as this wide.
constexpr double kUnlaidWidth = 800;
// How much a drag to the left moves the panels under the dragged one.
constexpr double kUnderDragShare = 0.05;
// The part of a panel the next one must leave visible for it to take input.
constexpr double kMinVisibleForInput = 57;
// The darkest dim a covered panel gets, reached when the next panel rests fully over it.
constexpr double kMaxDim = 0.05;
// A controller this close to its place has finished entering.
constexpr double kEntered = 0.99;
// A wheel drag without a ScrollEnd phase ends once no wheel event has come for this long.
constexpr int kWheelRestMs = 150;

// In this file from is the stack width and to a resting left, so t = 0 is off the right edge and t
// = 1 is at rest; a spring overshoot past 1 goes left of the resting place.
double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

// The controller value at which lerp(width, resting, value) is left.
double valueAt(double left, double resting, double width)
{
    // The inverse of lerp. Example: width 1200, resting 664, left 932 gives 1 − 268 / 536 = 0.5.
    // Callers keep resting below width or the divisor is zero.
    return 1 - (left - resting) / (width - resting);
}

// Frames without the property are left alone, and an unchanged value is not written again even
// though place() runs on every animation tick.
void setIfPresent(QObject* object, const char* name, const QVariant& value)
{
    QQmlProperty property(object, QString::fromLatin1(name));
    if (property.isValid() && property.read() != value)
        property.write(value);
}

} // namespace

SlidingPanelStack::SlidingPanelStack(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Filtering children's mouse events lets the stack see presses on pages before the pages do.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Clipping hides panels resting at or past the right edge.
    setClip(true);
    m_wheelRest.setSingleShot(true);
    m_wheelRest.setInterval(kWheelRestMs);
    // A wheel drag ends here only if it is still a wheel drag when the timer fires.
    connect(&m_wheelRest, &QTimer::timeout, this, [this] {
        if (m_drag && m_press.wheel)
            endDrag(0);
    });
}

SlidingPanelStack::~SlidingPanelStack()
{
    // The pages are the stack's; what they hold of others' only loses its parent.
    qDeleteAll(m_builtPages);
}

void SlidingPanelStack::setInsets(double left, double right)
{
    if (m_leftInset == left && m_rightInset == right)
        return;
    m_leftInset = left;
    m_rightInset = right;
    polish();
}

void SlidingPanelStack::setPanelDelegate(QQmlComponent* component)
{
    if (m_panelDelegate == component)
        return;
    m_panelDelegate = component;
    emit panelDelegateChanged();
}

PanelLayoutDelegate SlidingPanelStack::layout() const
{
    // Built afresh from the current width and insets, so geometry always follows the latest size.
    return PanelLayoutDelegate(stackWidth(), m_leftInset, m_rightInset);
}

double SlidingPanelStack::stackWidth() const
{
    // Before the first layout the width is zero, which would make every panel compact and every
    // resting place zero.
    return width() > 0 ? width() : kUnlaidWidth;
}

double SlidingPanelStack::restingLeft(int index) const
{
    return restingLeft(index, m_top);
}

double SlidingPanelStack::restingLeft(int index, int top) const
{
    return layout().restingLeft(index, top, count(), m_rootDocked);
}

int SlidingPanelStack::indexOf(const QString& id) const
{
    for (int index = 0; index < m_panels.size(); ++index) {
        if (m_panels.at(index).id == id)
            return index;
    }
    return -1;
}

double SlidingPanelStack::appliedOffset(double x) const
{
    // Valid only while a drag is in progress; it reads the drag's target.
    return layout().appliedOffset(m_drag->target, m_top, count(), m_rootDocked, x);
}

double SlidingPanelStack::liveLeft(int index) const
{
    if (m_drag)
        return draggedLeft(index);
    const SpringAnimator* controller = m_controllers.value(m_panels.at(index).id);
    // A panel without a controller counts as at rest.
    return lerp(stackWidth(), restingLeft(index), controller ? controller->value() : 1);
}

double SlidingPanelStack::draggedLeft(int index) const
{
    const Drag& drag = *m_drag;
    // Base is where the panel stood when the drag began; measuring from the start offset keeps a
    // drag that caught an entering panel from jumping.
    const double base = drag.startLefts.value(m_panels.at(index).id, restingLeft(index));
    const double applied = appliedOffset(drag.offset) - appliedOffset(drag.startOffset);
    if (index >= drag.target)
        return base + applied;
    // Panels under the dragged one move only 5% of a leftward drag.
    if (applied < 0)
        return base + applied * kUnderDragShare;
    if (index != m_top - 1)
        return base;
    // The panel under the top follows it back towards being the top itself.
    const double topResting = restingLeft(m_top);
    const double topBack = restingLeft(m_top, m_top - 1);
    const double progress
        = topBack > topResting ? std::clamp((draggedLeft(m_top) - topResting) / (topBack - topResting), 0.0, 1.0) : 0;
    return lerp(restingLeft(index), restingLeft(index, index), progress);
}

double SlidingPanelStack::currentLeft(const QString& id) const
{
    if (const int index = indexOf(id); index >= 0)
        return liveLeft(index);
    // Exiting panels share one controller, each moving from its own start left to the right edge;
    // an unknown id gives NaN.
    if (const auto exiting = m_exiting.constFind(id); exiting != m_exiting.cend()) {
        const double value = exiting->controller ? exiting->controller->value() : 0;
        return lerp(stackWidth(), exiting->startLeft, value);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QHash<QString, double> SlidingPanelStack::snapshotLefts() const
{
    QHash<QString, double> lefts;
    for (int index = 0; index < m_panels.size(); ++index)
        lefts.insert(m_panels.at(index).id, liveLeft(index));
    return lefts;
}

bool SlidingPanelStack::takesInput(int index) const
{
    const double left = liveLeft(index);
    // A panel reaching more than a pixel past the stack's right edge never takes input.
    if (left + layout().panelWidth() > stackWidth() + 1)
        return false;
    // Example: at 184 with the next panel at 664, 480 px show, so it takes input.
    return index + 1 >= count() || liveLeft(index + 1) - left > kMinVisibleForInput;
}

bool SlidingPanelStack::takesInput(const QString& id) const
{
    const int index = indexOf(id);
    return index >= 0 && takesInput(index);
}

double SlidingPanelStack::dimOf(int index) const
{
    if (takesInput(index) || index + 1 >= count())
        return 0;
    // Dim grows as the next panel moves from where this panel's right edge would be when it is top
    // to where the next one rests as top, up to kMaxDim.
    const double coveredAt = restingLeft(index, index) + layout().panelWidth();
    const double nextAsTop = restingLeft(index + 1, index + 1);
    if (coveredAt <= nextAsTop)
        return 0;
    const double covered = (coveredAt - liveLeft(index + 1)) / (coveredAt - nextAsTop);
    return kMaxDim * std::clamp(covered, 0.0, 1.0);
}

double SlidingPanelStack::dimOf(const QString& id) const
{
    const int index = indexOf(id);
    return index >= 0 ? dimOf(index) : 0;
}

bool SlidingPanelStack::isMoving() const
{
    for (const SpringAnimator* controller : m_controllers) {
        if (controller->running())
            return true;
    }
    return !m_exiting.isEmpty();
}

void SlidingPanelStack::completeMotion()
{
    for (SpringAnimator* controller : std::as_const(m_controllers)) {
        if (controller->running())
            controller->jumpTo(controller->target());
    }
    // Several exiting panels share one controller and finishExit erases from m_exiting, so the
    // controllers are collected first and each finished once.
    QSet<SpringAnimator*> exits;
    for (const ExitingPanel& exiting : std::as_const(m_exiting)) {
        if (exiting.controller)
            exits.insert(exiting.controller);
    }
    for (SpringAnimator* exit : std::as_const(exits)) {
        exit->stop();
        finishExit(exit);
    }
    m_exiting.clear();
    dropUnusedPages();
    place();
}

SpringAnimator* SlidingPanelStack::newController(double value)
{
    auto* controller = new SpringAnimator(this);
    controller->setMass(1);
    controller->jumpTo(value);
    // Each tick schedules a polish, so place() runs once per frame however many controllers move.
    connect(controller, &SpringAnimator::valueChanged, this, &QQuickItem::polish);
    return controller;
}

void SlidingPanelStack::spring(
    SpringAnimator& controller, double stiffness, double damping, double target, double velocity)
{
    controller.setStiffness(stiffness);
    controller.setDamping(damping);
    controller.animateTo(target, velocity);
}

void SlidingPanelStack::stopControllers()
{
    for (SpringAnimator* controller : std::as_const(m_controllers))
        controller->stop();
}

void SlidingPanelStack::settle(const QHash<QString, double>& lefts, double velocity)
{
    const double width = stackWidth();
    for (int index = 0; index < m_panels.size(); ++index) {
        const QString& id = m_panels.at(index).id;
        SpringAnimator* controller = m_controllers.value(id);
        const double resting = restingLeft(index);
        // Panels resting off the right edge keep their controller untouched.
        if (!controller || resting >= width)
            continue;
        // Each panel restarts from its snapshot position, expressed against its new resting place;
        // values below 0 are raised to 0, the right edge.
        controller->jumpTo(std::max(0.0, valueAt(lefts.value(id, resting), resting, width)));
        // The throw speed in px/s becomes value per second: divided by the distance to travel,
        // negated because a larger value is further left.
        spring(*controller, kSettleStiffness, kSettleDamping, 1, -velocity / (width - resting));
    }
    emit topIndexChanged();
    polish();
}

void SlidingPanelStack::bringForward(int index)
{
    if (index < 0 || index >= count() || index == m_top)
        return;
    cancelDrag();
    // The snapshot is taken before m_top changes, since resting places depend on it.
    const QHash<QString, double> lefts = snapshotLefts();
    m_top = index;
    settle(lefts, 0);
}

void SlidingPanelStack::moveTop(int step)
{
    bringForward(m_top + step);
}

void SlidingPanelStack::beginDrag(int index, double stackX)
{
    if (index < 0 || index >= count())
        return;
    const PanelLayoutDelegate geometry = layout();
    // A press on the pile strip at the left grabs the panel under the top instead.
    if (stackX < geometry.leftInset() + PanelLayoutDelegate::kPileLeft && m_top > 0)
        index = m_top - 1;
    const SpringAnimator* controller = m_controllers.value(m_panels.at(index).id);
    // An entering panel starts the drag from its offset to rest; a settled one starts from 0.
    const double startOffset
        = controller && controller->value() < kEntered ? liveLeft(index) - restingLeft(index) : 0;
    const QHash<QString, double> lefts = snapshotLefts();
    // Stopping the springs after the snapshot freezes every panel where it stood.
    stopControllers();
    m_drag = Drag {.target = index, .offset = startOffset, .startOffset = startOffset, .startLefts = lefts};
    emit draggingChanged();
}

void SlidingPanelStack::updateDrag(double dx)
{
    if (!m_drag)
        return;
    // Raw pixels accumulate; damping is applied when positions are read.
    m_drag->offset += dx;
    polish();
}

void SlidingPanelStack::endDrag(double velocity)
{
    if (!m_drag)
        return;
    const double applied = appliedOffset(m_drag->offset) - appliedOffset(m_drag->startOffset);
    const int target = m_drag->target;
    // Positions are snapshotted while the drag still shapes them; the drag is then dropped so
    // settle reads controllers again.
    const QHash<QString, double> lefts = snapshotLefts();
    m_drag.reset();
    emit draggingChanged();

    const double left = lefts.value(m_panels.at(target).id);
    const PanelLayoutDelegate geometry = layout();
    if (target == 0 && m_top == 0 && applied != 0) {
        // A lone root docks when pulled right and undocks when pulled left, but only where its
        // default place differs from the docked one.
        if (geometry.rootDefaultLeft(count()) < geometry.leftInset() + PanelLayoutDelegate::kSidebarWidth)
            m_rootDocked = applied > 0;
    } else if (applied < 0 && target > m_top) {
        // Pulling a panel above the top leftwards makes it the top once it is close or fast
        // enough. Example: at 900 with its top place at 664, 236 px is within the snap distance.
        if (PanelLayoutDelegate::shouldSnap(left, restingLeft(target, target), velocity))
            m_top = target;
    } else if (applied >= 0 && target > m_top) {
        // Pushing a panel above the top to the right throws it and everything above it away.
        if (PanelLayoutDelegate::shouldSnap(left, stackWidth(), velocity)) {
            dismissFrom(target, lefts, velocity);
            return;
        }
    } else if (applied >= 0 && target > 0) {
        if (PanelLayoutDelegate::shouldSnap(left, restingLeft(target, target - 1), velocity)) {
            // Going back: panels above the new top stay as strips, or leave
            // when the user threw the top away.
            m_top = target - 1;
        }
    }
    settle(lefts, velocity);
}

void SlidingPanelStack::dismissFrom(int index, const QHash<QString, double>& lefts, double velocity)
{
    const double width = stackWidth();
    for (int panel = 0; panel < count(); ++panel) {
        const QString& id = m_panels.at(panel).id;
        SpringAnimator* controller = m_controllers.value(id);
        const double resting = restingLeft(panel);
        if (!controller || resting >= width)
            continue;
        // Panels from the dismissed one upwards may not start beyond the right edge.
        double value = valueAt(lefts.value(id, resting), resting, width);
        if (panel >= index)
            value = std::max(0.0, value);
        controller->jumpTo(value);
    }
    m_exitVelocity = velocity;
    // Remembered so the exit spring can inherit the throw speed when the owner removes the panels.
    m_exitPanelId = m_panels.last().id;
    const QString dismissed = m_panels.at(index).id;
    if (m_onPopToDepth)
        m_onPopToDepth(index - 1);
    // The owner kept the panels: they go back to their places.
    if (indexOf(dismissed) >= 0) {
        m_exitVelocity = 0;
        m_exitPanelId.clear();
        settle(lefts, 0);
    }
}

void SlidingPanelStack::cancelDrag()
{
    m_press = {};
    m_recognizer.reset();
    m_wheelRest.stop();
    if (m_drag) {
        m_drag.reset();
        emit draggingChanged();
    }
}

void SlidingPanelStack::setPanels(const QList<PanelEntry>& panels)
{
    // After the first call an equal list changes nothing; the first call always proceeds so
    // controllers get made.
    if (m_started && panels == m_panels) {
        m_panels = panels;
        return;
    }
    // Old positions and resting places are read before m_panels is replaced, since both depend on
    // it.
    QHash<QString, double> oldLefts = snapshotLefts();
    QHash<QString, double> oldResting;
    for (int index = 0; index < count(); ++index)
        oldResting.insert(m_panels.at(index).id, restingLeft(index));
    cancelDrag();
    const QList<PanelEntry> old = std::exchange(m_panels, panels);
    // The last panel becomes the top; an empty list gives 0.
    m_top = std::max(0, count() - 1);
    m_rootDocked = false;
    // The snapshot is copied in, since syncControllers adds entries for panels it hands on.
    syncControllers(old, oldLefts);

    // Panels that stay spring from where they were to their new places.
    const double width = stackWidth();
    for (int index = 0; index < count(); ++index) {
        const QString& id = m_panels.at(index).id;
        SpringAnimator* controller = m_controllers.value(id);
        const double resting = restingLeft(index);
        if (!controller || !oldResting.contains(id) || oldResting.value(id) == resting || resting >= width)
            continue;
        controller->jumpTo(valueAt(oldLefts.value(id), resting, width));
        spring(*controller, kSettleStiffness, kSettleDamping, 1, 0);
    }
    m_started = true;
    dropUnusedPages();
    emit topIndexChanged();
    // Placed now: the pages get their panel's size before their first frame.
    place();
}

void SlidingPanelStack::syncControllers(const QList<PanelEntry>& old, QHash<QString, double> oldLefts)
{
    const double width = stackWidth();
    QSet<QString> liveIds;
    for (const PanelEntry& entry : std::as_const(m_panels))
        liveIds.insert(entry.id);

    QHash<QString, SpringAnimator*> controllers;
    QSet<QString> handedOn;
    for (int index = 0; index < count(); ++index) {
        const PanelEntry& entry = m_panels.at(index);
        // A panel that stays keeps its controller as it is.
        if (SpringAnimator* kept = m_controllers.value(entry.id)) {
            controllers.insert(entry.id, kept);
            continue;
        }
        if (const auto exiting = m_exiting.find(entry.id); exiting != m_exiting.end()) {
            // Back while leaving: it returns from where it is.
            const double left = currentLeft(entry.id);
            m_exiting.erase(exiting);
            SpringAnimator* controller = newController(valueAt(left, restingLeft(index), width));
            spring(*controller, kEnterStiffness, kEnterDamping, 1, 0);
            controllers.insert(entry.id, controller);
            continue;
        }
        // Another page at the same place takes over its panel as it stands.
        if (index < old.size() && old.at(index).depth == entry.depth && !liveIds.contains(old.at(index).id)) {
            if (SpringAnimator* replaced = m_controllers.value(old.at(index).id)) {
                controllers.insert(entry.id, replaced);
                handedOn.insert(old.at(index).id);
                oldLefts.insert(entry.id, oldLefts.value(old.at(index).id));
                continue;
            }
        }
        // On the first call panels appear at rest; afterwards they spring in from the right edge.
        SpringAnimator* controller = newController(m_started ? 0 : 1);
        if (m_started)
            spring(*controller, kEnterStiffness, kEnterDamping, 1, 0);
        controllers.insert(entry.id, controller);
    }

    QList<PanelEntry> removed;
    for (const PanelEntry& entry : old) {
        if (!liveIds.contains(entry.id) && !handedOn.contains(entry.id))
            removed.append(entry);
    }
    if (!removed.isEmpty()) {
        const PanelEntry deepest = *std::max_element(removed.cbegin(), removed.cend(),
            [](const PanelEntry& a, const PanelEntry& b) { return a.depth < b.depth; });
        // The deepest removed panel's controller drives every removed panel still visible; the
        // other removed controllers are deleted.
        SpringAnimator* exit = m_controllers.value(deepest.id);
        double leftmost = width;
        for (const PanelEntry& entry : std::as_const(removed)) {
            SpringAnimator* controller = m_controllers.value(entry.id);
            if (controller && controller != exit)
                delete controller;
            const double left = oldLefts.value(entry.id, width);
            if (left < width - 0.5 && exit) {
                m_exiting.insert(entry.id, ExitingPanel {.entry = entry, .controller = exit, .startLeft = left});
                leftmost = std::min(leftmost, left);
            }
        }
        const double distance = width - leftmost;
        if (exit && distance > 0) {
            // Value 1 maps each exiting panel to its own start left, so all of them slide from
            // where they were to the right edge together.
            exit->jumpTo(1);
            // Only a dismissal recorded by dismissFrom for this panel passes on the throw speed,
            // as value per second towards 0.
            const double velocity = deepest.id == m_exitPanelId ? -m_exitVelocity / distance : 0;
            connect(exit, &SpringAnimator::settled, this, [this, exit] { finishExit(exit); });
            spring(*exit, kExitStiffness, kExitDamping, 0, velocity);
        } else {
            // Nothing visible to move off: the exit controller is not needed.
            delete exit;
        }
    }
    m_exitVelocity = 0;
    m_exitPanelId.clear();
    m_controllers = controllers;
}

void SlidingPanelStack::finishExit(SpringAnimator* controller)
{
    for (auto exiting = m_exiting.begin(); exiting != m_exiting.end();) {
        if (exiting->controller == controller)
            exiting = m_exiting.erase(exiting);
        else
            ++exiting;
    }
    // Deferred because this may run from the controller's own settled signal.
    controller->deleteLater();
    dropUnusedPages();
    polish();
}

void SlidingPanelStack::dropUnusedPages()
{
    for (auto page = m_builtPages.begin(); page != m_builtPages.end();) {
        // Pages live as long as their panel is in the stack or still leaving; a page's frame goes
        // with it.
        if (indexOf(page.key()) >= 0 || m_exiting.contains(page.key())) {
            ++page;
            continue;
        }
        delete page.value();
        delete m_frames.take(page.key());
        page = m_builtPages.erase(page);
    }
    // Frames whose id has no page entry at all are dropped too.
    for (auto frame = m_frames.begin(); frame != m_frames.end();) {
        if (m_builtPages.contains(frame.key())) {
            ++frame;
            continue;
        }
        delete frame.value();
        frame = m_frames.erase(frame);
    }
}

QQuickItem* SlidingPanelStack::frameFor(const PanelEntry& entry)
{
    if (QQuickItem* frame = m_frames.value(entry.id))
        return frame;
    QQuickItem* frame = nullptr;
    if (m_panelDelegate) {
        // A delegate that makes something other than an item is discarded for a bare item.
        QObject* made = m_panelDelegate->create(m_panelDelegate->creationContext());
        frame = qobject_cast<QQuickItem*>(made);
        if (!frame)
            delete made;
    }
    if (!frame)
        frame = new QQuickItem;
    // Setting both parents makes the stack own the frame and draw it.
    frame->setParent(this);
    frame->setParentItem(this);
    setIfPresent(frame, "stack", QVariant::fromValue(this));
    setIfPresent(frame, "depth", entry.depth);
    m_frames.insert(entry.id, frame);

    if (!m_builtPages.contains(entry.id)) {
        // Each id's page is built once; a null page is stored too, so the builder is not asked
        // again.
        std::unique_ptr<QQuickItem> page = m_builder ? m_builder(entry) : nullptr;
        m_builtPages.insert(entry.id, page.release());
    }
    if (QQuickItem* page = m_builtPages.value(entry.id)) {
        auto* content = frame->findChild<QQuickItem*>(QStringLiteral("panelContent"));
        // The page goes into the frame's child named panelContent when the delegate has one.
        page->setParentItem(content ? content : frame);
    }
    return frame;
}

void SlidingPanelStack::updatePolish()
{
    place();
}

void SlidingPanelStack::place()
{
    const double panelWidth = layout().panelWidth();
    const auto placeFrame = [&](const PanelEntry& entry, double left, double z, const QVariantMap& look) {
        QQuickItem* frame = frameFor(entry);
        frame->setPosition({left, 0});
        frame->setSize({panelWidth, height()});
        frame->setZ(z);
        if (QQuickItem* page = m_builtPages.value(entry.id))
            page->setSize({panelWidth, height()});
        for (auto value = look.cbegin(); value != look.cend(); ++value)
            setIfPresent(frame, value.key().toLatin1().constData(), value.value());
    };
    for (int index = 0; index < count(); ++index) {
        const PanelEntry& entry = m_panels.at(index);
        const SpringAnimator* controller = m_controllers.value(entry.id);
        const bool input = takesInput(index);
        // Live panels stack by depth; exiting ones get the odd z above the live panel of the same
        // depth.
        placeFrame(entry, liveLeft(index), entry.depth * 2,
            {{QStringLiteral("takesInput"), input}, {QStringLiteral("dim"), dimOf(index)},
                {QStringLiteral("elevation"), std::clamp(controller ? controller->value() : 1.0, 0.0, 1.0)}});
    }
    for (const ExitingPanel& exiting : std::as_const(m_exiting)) {
        const double value = exiting.controller ? exiting.controller->value() : 0;
        placeFrame(exiting.entry, currentLeft(exiting.entry.id), exiting.entry.depth * 2 + 1,
            {{QStringLiteral("takesInput"), false}, {QStringLiteral("dim"), 0.0},
                {QStringLiteral("elevation"), std::clamp(value, 0.0, 1.0)}});
    }
}

void SlidingPanelStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Placing at once keeps frames in step with a resize instead of waiting for the next polish.
    place();
}

int SlidingPanelStack::panelIndexOf(const QQuickItem* item) const
{
    for (const QQuickItem* current = item; current; current = current->parentItem()) {
        // Walking up to the stack's direct child finds the frame holding the item; a frame of a
        // leaving panel maps to no index.
        if (current->parentItem() != this)
            continue;
        for (auto frame = m_frames.cbegin(); frame != m_frames.cend(); ++frame) {
            if (frame.value() == current)
                return indexOf(frame.key());
        }
        return -1;
    }
    return -1;
}

int SlidingPanelStack::panelIndexAt(double stackX) const
{
    const double panelWidth = layout().panelWidth();
    // Searching from the last panel down makes the later of two overlapping panels win.
    for (int index = count() - 1; index >= 0; --index) {
        const double left = liveLeft(index);
        if (stackX >= left && stackX < left + panelWidth)
            return index;
    }
    return -1;
}

bool SlidingPanelStack::startPointer(QPointF scenePosition, qint64 timestamp, const QQuickItem* item)
{
    const QPointF position = mapFromScene(scenePosition);
    const int index = item ? panelIndexOf(item) : panelIndexAt(position.x());
    if (index < 0) {
        m_press = {};
        m_recognizer.reset();
        // A press on a leaving panel goes nowhere.
        return item && item != this;
    }
    // A press on a covered panel is taken by the stack so its page gets nothing.
    m_press = Press {.index = index, .blocked = !takesInput(index), .lastX = position.x()};
    m_recognizer.start(position, timestamp);
    return m_press.blocked;
}

bool SlidingPanelStack::movePointer(QPointF scenePosition, qint64 timestamp)
{
    if (!m_recognizer.isTracking())
        return false;
    const QPointF position = mapFromScene(scenePosition);
    // dx is tracked from the press on, so a drag started later still moves by each step.
    const double dx = position.x() - m_press.lastX;
    m_press.lastX = position.x();
    if (m_drag) {
        // The recognizer still gets moves during a drag, to measure the release speed.
        m_recognizer.move(position, timestamp);
        updateDrag(dx);
        return true;
    }
    switch (m_recognizer.move(position, timestamp)) {
    case DirectionalPanGestureRecognizer::Decision::Undecided:
        return m_press.blocked;
    case DirectionalPanGestureRecognizer::Decision::Rejected:
        // The page scrolls; a covered page still gets nothing.
        if (!m_press.blocked)
            m_recognizer.reset();
        return m_press.blocked;
    case DirectionalPanGestureRecognizer::Decision::Accepted:
        break;
    }
    const QPointF start = m_recognizer.startPosition();
    const int pressed = m_press.index;
    beginDrag(pressed, start.x());
    // The whole movement since the press is applied at once, so the panel catches up with the
    // slop.
    updateDrag(position.x() - start.x());
    grabMouse();
    // Keeping the grab stops items inside from taking the pointer back mid-drag.
    setKeepMouseGrab(true);
    return true;
}

void SlidingPanelStack::releasePointer()
{
    if (m_drag) {
        endDrag(m_recognizer.velocityX());
    } else if (m_press.blocked && m_recognizer.decision() != DirectionalPanGestureRecognizer::Decision::Accepted) {
        // A tap, not a pan, on a covered panel brings it forward.
        bringForward(m_press.index);
    }
    m_press = {};
    m_recognizer.reset();
    setKeepMouseGrab(false);
}

bool SlidingPanelStack::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (!startPointer(mouse->scenePosition(), mouse->timestamp(), item))
            return false;
        // A covered panel's page gets nothing: the stack takes the press.
        grabMouse();
        return true;
    }
    case QEvent::MouseMove: {
        // A control inside that keeps its grab (a slider, a swiped row) keeps the pointer.
        if (!m_drag && !m_press.blocked && item->keepMouseGrab())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        return movePointer(mouse->scenePosition(), mouse->timestamp());
    }
    case QEvent::MouseButtonRelease:
        // A release the stack was not handling goes on to the page untouched.
        if (m_drag || m_press.blocked) {
            releasePointer();
            return true;
        }
        m_press = {};
        m_recognizer.reset();
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Pixel deltas are preferred; otherwise wheel steps are used.
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() : wheel->pixelDelta();
        // A mostly horizontal wheel, or any wheel during a wheel drag, drags the panels.
        if (std::abs(delta.x()) > std::abs(delta.y()) || (m_drag && m_press.wheel)) {
            wheelDrag(wheel);
            return true;
        }
        const int index = panelIndexOf(item);
        // A vertical wheel over a covered panel is swallowed so its page does not scroll.
        return index >= 0 && !takesInput(index);
    }
    default:
        return false;
    }
}

void SlidingPanelStack::mousePressEvent(QMouseEvent* event)
{
    startPointer(event->scenePosition(), event->timestamp(), nullptr);
    // Presses on the stack itself, outside any page, are kept only when they landed on a live
    // panel.
    event->setAccepted(m_recognizer.isTracking());
}

void SlidingPanelStack::mouseMoveEvent(QMouseEvent* event)
{
    movePointer(event->scenePosition(), event->timestamp());
}

void SlidingPanelStack::mouseReleaseEvent(QMouseEvent*)
{
    releasePointer();
}

void SlidingPanelStack::mouseUngrabEvent()
{
    // Losing the grab ends a pointer drag without a throw; a wheel drag does not hold the grab and
    // is left running.
    if (m_drag && !m_press.wheel)
        endDrag(0);
    m_press = {};
    m_recognizer.reset();
    setKeepMouseGrab(false);
}

void SlidingPanelStack::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
    if (std::abs(delta.x()) > std::abs(delta.y()) || (m_drag && m_press.wheel))
        wheelDrag(event);
    else
        event->ignore();
}

void SlidingPanelStack::wheelDrag(QWheelEvent* event)
{
    // Without pixel deltas a wheel step of 120 eighths of a degree moves 30 px.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    if (!m_drag) {
        const QPointF position = mapFromScene(event->scenePosition());
        const int index = panelIndexAt(position.x());
        if (index < 0)
            return;
        beginDrag(index, position.x());
        m_press = Press {.index = index, .wheel = true};
    }
    updateDrag(delta.x());
    // A wheel drag ends on ScrollEnd; otherwise each event restarts the rest timer.
    if (event->phase() == Qt::ScrollEnd) {
        m_wheelRest.stop();
        endDrag(0);
        m_press = {};
    } else {
        m_wheelRest.start();
    }
    event->accept();
}

} // namespace tavlo
