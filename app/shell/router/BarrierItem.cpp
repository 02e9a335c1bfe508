/*
 * Paints a translucent black rectangle over its bounds and swallows mouse presses.
 */
#include "shell/router/BarrierItem.h"

#include <QMouseEvent>
#include <QSGSimpleRectNode>

namespace tavlo {

BarrierItem::BarrierItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
}

QSGNode* BarrierItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* rect = static_cast<QSGSimpleRectNode*>(node);
    // Created on the first paint, then reused and resized.
    if (!rect)
        rect = new QSGSimpleRectNode;
    rect->setRect(boundingRect());
    rect->setColor(QColor(0, 0, 0, 75));
    return rect;
}

void BarrierItem::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from reaching items below.
    event->accept();
}

} // namespace tavlo
