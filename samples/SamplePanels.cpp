/*
 * Builds a sliding panel stack of fixed pages from its QML properties once the component is
 * complete, and can hold one panel mid-drag for a still picture. componentComplete hands the stack
 * its size, delegate and page builder, lists `count` panels, brings one forward and ends all
 * motion so the panels rest before holdDrag runs. geometryChange keeps the stack's size in step
 * and tries holdDrag again, since where a drag starts depends on the real width.
 */
#include "SamplePanels.h"

#include "shell/router/PanelScope.h"

#include <algorithm>

namespace tavlo::samples {

SamplePanels::SamplePanels(QQuickItem* parent)
    : QQuickItem(parent)
    , m_stack(new SlidingPanelStack(this))
{
}

void SamplePanels::componentComplete()
{
    QQuickItem::componentComplete();
    m_stack->setSize(size());
    m_stack->setPanelDelegate(m_panelDelegate);
    // Only the deepest panel (depth count - 1) uses lastPage when it is set; with count 3, depths
    // 0 and 1 get `page` and depth 2 gets `lastPage`. A null item comes back when no component is
    // set or the created object is not an item.
    m_stack->setBuilder([this](const PanelEntry& entry) -> std::unique_ptr<QQuickItem> {
        QQmlComponent* component
            = m_lastPage && entry.depth == m_count - 1 ? m_lastPage.data() : m_page.data();
        if (!component)
            return nullptr;
        auto page
            = std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component->create(qmlContext(this))));
        if (page) {
            // Passing true creates the PanelScope attachment if the page has none yet, so scope is
            // never null here.
            auto* scope
                = qobject_cast<PanelScope*>(qmlAttachedPropertiesObject<PanelScope>(page.get(), true));
            scope->setDepth(entry.depth);
            scope->setBranch(0);
        }
        return page;
    });
    QList<PanelEntry> panels;
    // Ids run "panel 0" to "panel N-1"; a count of 0 or less gives an empty stack, and holdDrag
    // then does nothing.
    for (int depth = 0; depth < m_count; ++depth)
        panels.append(PanelEntry {.id = QStringLiteral("panel %1").arg(depth), .depth = depth});
    m_stack->setPanels(panels);
    if (m_top >= 0)
        m_stack->bringForward(m_top);
    // A picture shows the panels at rest, or held from where they rest.
    m_stack->completeMotion();
    holdDrag();
}

void SamplePanels::holdDrag()
{
    // Once laid out: the drag starts from where the panels rest at the real width.
    if (m_dragBy == 0 || m_stack->isDragging() || width() <= 0 || m_stack->count() == 0)
        return;
    // A dragPanel past the end is clamped to the last panel: 5 with three panels drags panel 2.
    const int dragged = m_dragPanel >= 0 ? std::min(m_dragPanel, m_stack->count() - 1) : m_stack->topIndex();
    // Grabs 40 px right of the panel's resting left edge, then moves by dragBy. The isDragging
    // guard means later width changes never start a second drag.
    m_stack->beginDrag(dragged, m_stack->currentLeft(m_stack->panels().at(dragged).id) + 40);
    m_stack->updateDrag(m_dragBy);
}

void SamplePanels::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_stack->setSize(newGeometry.size());
    if (isComponentComplete())
        holdDrag();
}

} // namespace tavlo::samples
