#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRegion>

namespace tavlo {

// The rounded card a placed widget draws its view on, in the desktop's
// light or dark container colour.
class WidgetBackground : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit WidgetBackground(QQuickItem* parent = nullptr);

    static constexpr qreal kCornerRadius = 20;
    // Light unless the desktop prefers dark.
    static QColor containerColor(bool prefersDark);
    // The card's outline in whole pixels: a pixel is in when its centre lies
    // inside the rounded rectangle. What a window shows where see-through
    // pixels cannot be blended.
    static QRegion shape(QSize size);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // Square where the window is cut to the card's shape: a rounded rim
    // would blend with black there.
    bool rounded() const { return m_rounded; }
    void setRounded(bool rounded);

    void paint(QPainter* painter) override;

private:
    QColor m_color = containerColor(false);
    bool m_rounded = true;
};

} // namespace tavlo
