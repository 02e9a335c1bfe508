#pragma once

#include <QQuickItem>

namespace tavlo {

// The dimmed backdrop under a floating card: black at alpha 75 of 255,
// covering its parent and taking the input meant for the pages below.
class BarrierItem : public QQuickItem {
    Q_OBJECT

public:
    explicit BarrierItem(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tavlo
