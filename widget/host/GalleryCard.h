#pragma once

#include "BrowseProvider.h"

#include <QQuickPaintedItem>

namespace tavlo {

class WidgetBackground;

// One size in the gallery: the widget's card at a small scale, its name
// under it. The card's view gets no input: a click anywhere chooses the size.
class GalleryCard : public QQuickPaintedItem {
    Q_OBJECT

public:
    GalleryCard(WidgetFamily family, qreal scale, QQuickItem* parent);

    WidgetFamily family() const { return m_family; }
    WidgetBackground* background() const { return m_background; }

    static constexpr int kCaptionHeight = 28;

    void paint(QPainter* painter) override;

signals:
    void chosen(tavlo::WidgetFamily family);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    WidgetFamily m_family;
    WidgetBackground* m_background;
};

} // namespace tavlo
