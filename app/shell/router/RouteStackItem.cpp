/*
 * Keeps a stack's page items parented here and animates each change of page list. setPages
 * finishes any running move, reparents and stacks the new pages, and queues leave and enter
 * animations into one parallel group. settle runs at once or when the group finishes; it hides and
 * unparents departed items and shows the resting pages. Page items are only reparented, never
 * deleted here.
 */
#include "shell/router/RouteStackItem.h"

#include "shell/router/BarrierItem.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

namespace tavlo {
namespace {

constexpr int kSlideMs = 300;
constexpr int kFadeMs = 300;
constexpr int kCardMs = 450;

// The animation starts without a parent; adding it to the group hands it over, and the group
// deletes it on clear().
QPropertyAnimation* animation(QObject* target, const char* property, qreal from, qreal to, int ms,
    QEasingCurve::Type curve = QEasingCurve::OutCubic)
{
    auto* moving = new QPropertyAnimation(target, property);
    moving->setStartValue(from);
    moving->setEndValue(to);
    moving->setDuration(ms);
    moving->setEasingCurve(curve);
    return moving;
}

int indexOf(const QList<StackPage>& pages, const QString& key)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).key == key)
            return i;
    }
    return -1;
}

} // namespace

RouteStackItem::RouteStackItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_barrier(new BarrierItem(this))
{
    setClip(true);
    m_barrier->setVisible(false);
    connect(&m_transition, &QAbstractAnimation::finished, this, &RouteStackItem::settle);
}

RouteStackItem::~RouteStackItem()
{
    // The items belong to the page cache; leave them unparented, not deleted.
    m_transition.stop();
    for (const StackPage& page : std::as_const(m_pages)) {
        if (page.item && page.item->parentItem() == this)
            page.item->setParentItem(nullptr);
    }
    for (const QPointer<QQuickItem>& item : std::as_const(m_leaving)) {
        if (item && item->parentItem() == this)
            item->setParentItem(nullptr);
    }
}

void RouteStackItem::setPages(const QList<StackPage>& pages, PopConfig* popConfig)
{
    // A change that arrives mid-transition starts from where that one ends.
    if (m_transition.state() == QAbstractAnimation::Running)
        m_transition.setCurrentTime(m_transition.totalDuration());
    // Jumping to the end puts every moving item at its final value before the animations are
    // deleted; settle then parks the items the previous move left.
    m_transition.clear();
    settle();

    const QList<StackPage> old = m_pages;
    m_pages = pages;
    for (int i = 0; i < m_pages.size(); ++i) {
        QQuickItem* item = m_pages.at(i).item;
        if (!item)
            continue;
        item->setParentItem(this);
        // z 2i+1 keeps the pages in list order and leaves 2i free for the barrier just under page
        // i.
        item->setZ(2 * i + 1);
        place(item);
    }

    const QString oldTop = old.isEmpty() ? QString() : old.last().key;
    const QString newTop = m_pages.isEmpty() ? QString() : m_pages.last().key;
    // Only the old top animates out, above every remaining page, and only when a page stays under
    // it or the stack covers other content. Any other removed page is unparented at once.
    for (const StackPage& page : old) {
        if (indexOf(m_pages, page.key) >= 0 || !page.item)
            continue;
        if (page.key == oldTop && (!newTop.isEmpty() || m_overOtherContent)) {
            // Only a floating card asks the pop configuration for its direction.
            const PopDirection direction = popConfig && page.attributes.kind == PageKind::FloatingCard
                ? popConfig->directionFor(page.key)
                : PopDirection::Down;
            page.item->setZ(2 * m_pages.size() + 1);
            leave(page.item, page.attributes.kind, direction);
        } else if (page.item->parentItem() == this) {
            page.item->setParentItem(nullptr);
        }
        if (popConfig)
            popConfig->forget(page.key);
    }
    // A page enters only when it is new to the stack, so a first page list on a stack that is all
    // there is appears without a move.
    if (!newTop.isEmpty() && newTop != oldTop && indexOf(old, newTop) < 0
        && (!old.isEmpty() || m_overOtherContent))
        enter(m_pages.last().item, m_pages.last().attributes.kind);

    if (m_transition.animationCount() > 0) {
        // Both ends of the move are seen while it runs, and nothing below
        // them (a page shown again takes the keys).
        const int firstShown = firstShownIndex();
        for (int i = 0; i < m_pages.size(); ++i) {
            const StackPage& page = m_pages.at(i);
            // On a push the old top stays in the list and must stay visible under the incoming
            // page.
            if (page.item && (i >= firstShown || page.key == oldTop))
                page.item->setVisible(true);
        }
        const bool cardMoves
            = (!m_pages.isEmpty() && m_pages.last().attributes.kind == PageKind::FloatingCard)
            || (!old.isEmpty() && old.last().attributes.kind == PageKind::FloatingCard
                && indexOf(m_pages, oldTop) < 0);
        if (cardMoves) {
            m_barrier->setVisible(true);
            m_barrier->setZ(2 * m_pages.size());
        }
        m_transition.start();
    } else {
        settle();
    }
}

// Plain slides in from the right edge, FloatingCard rises from the bottom edge, and Fade comes in
// from transparent. A null item adds nothing.
void RouteStackItem::enter(QQuickItem* item, PageKind kind)
{
    if (!item)
        return;
    switch (kind) {
    case PageKind::Plain:
        m_transition.addAnimation(animation(item, "x", width(), 0, kSlideMs));
        break;
    case PageKind::Fade:
        m_transition.addAnimation(animation(item, "opacity", 0, 1, kFadeMs));
        break;
    case PageKind::FloatingCard:
        m_transition.addAnimation(animation(item, "y", height(), 0, kCardMs));
        break;
    }
}

void RouteStackItem::leave(QQuickItem* item, PageKind kind, PopDirection direction)
{
    m_leaving.append(item);
    item->setVisible(true);
    switch (kind) {
    case PageKind::Plain:
        m_transition.addAnimation(animation(item, "x", 0, width(), kSlideMs, QEasingCurve::InCubic));
        break;
    case PageKind::Fade:
        m_transition.addAnimation(animation(item, "opacity", 1, 0, kFadeMs, QEasingCurve::InCubic));
        break;
    case PageKind::FloatingCard: {
        // A card leaves upward to -height or downward to height, and the explicit cubic curve
        // replaces the helper's easing.
        const qreal end = direction == PopDirection::Up ? -height() : height();
        auto* sliding = animation(item, "y", 0, end, kCardMs, QEasingCurve::BezierSpline);
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.645, 0.045), QPointF(0.355, 1.0), QPointF(1, 1));
        sliding->setEasingCurve(curve);
        m_transition.addAnimation(sliding);
        break;
    }
    }
}

void RouteStackItem::place(QQuickItem* item) const
{
    // Undoes what an animation left: origin position, full size and full opacity.
    item->setPosition(QPointF(0, 0));
    item->setSize(size());
    item->setOpacity(1);
}

void RouteStackItem::settle()
{
    for (const QPointer<QQuickItem>& item : std::as_const(m_leaving)) {
        if (item && item->parentItem() == this) {
            item->setVisible(false);
            item->setParentItem(nullptr);
            place(item);
        }
    }
    m_leaving.clear();

    const int firstShown = firstShownIndex();
    m_barrier->setVisible(false);
    for (int i = 0; i < m_pages.size(); ++i) {
        QQuickItem* item = m_pages.at(i).item;
        if (!item)
            continue;
        place(item);
        item->setVisible(i >= firstShown);
        // The loop leaves the barrier under the highest shown overlay. Example: [Panel, Panel,
        // Overlay] shows pages 1 and 2 and puts the barrier at z 4, between z 3 and z 5.
        if (i > 0 && i >= firstShown && m_pages.at(i).attributes.presentation == Presentation::Overlay) {
            m_barrier->setVisible(true);
            m_barrier->setZ(2 * i);
        }
    }
}

int RouteStackItem::firstShownIndex() const
{
    // From the top down to the first page that hides what lies below it.
    int firstShown = int(m_pages.size()) - 1;
    // An empty list gives -1, and a list of only overlays is shown from index 0.
    while (firstShown > 0 && m_pages.at(firstShown).attributes.presentation == Presentation::Overlay)
        --firstShown;
    return firstShown;
}

void RouteStackItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_barrier->setSize(newGeometry.size());
    // While a move runs the pages keep their animated geometry; place() in settle gives them the
    // new size when the move ends.
    if (m_transition.state() == QAbstractAnimation::Running)
        return;
    for (const StackPage& page : std::as_const(m_pages)) {
        if (page.item)
            page.item->setSize(newGeometry.size());
    }
}

} // namespace tavlo
