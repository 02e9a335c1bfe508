#pragma once

#include "shell/panels/SlidingPanelStack.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace tavlo::samples {

// A sliding panel stack of `count` pages made from `page`, with the panel
// at `top` brought forward and, when dragBy is not 0, the top panel held
// mid-drag by that many pixels: the multi-panel layout without a router.
class SamplePanels : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* page MEMBER m_page NOTIFY changed)
    // The page of the last panel, a detail opened from the others; `page`
    // when not set.
    Q_PROPERTY(QQmlComponent* lastPage MEMBER m_lastPage NOTIFY changed)
    Q_PROPERTY(QQmlComponent* panelDelegate MEMBER m_panelDelegate NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(int topPanel MEMBER m_top NOTIFY changed)
    Q_PROPERTY(double dragBy MEMBER m_dragBy NOTIFY changed)
    // The panel held mid-drag; -1 for the top one.
    Q_PROPERTY(int dragPanel MEMBER m_dragPanel NOTIFY changed)

public:
    explicit SamplePanels(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void holdDrag();

    QPointer<QQmlComponent> m_page;
    QPointer<QQmlComponent> m_lastPage;
    QPointer<QQmlComponent> m_panelDelegate;
    int m_count = 1;
    int m_top = -1;
    double m_dragBy = 0;
    int m_dragPanel = -1;
    SlidingPanelStack* m_stack;
};

} // namespace tavlo::samples
