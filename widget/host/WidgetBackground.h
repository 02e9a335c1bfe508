#pragma once

#include <QColor>
#include <QQuickPaintedItem>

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

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

private:
    QColor m_color = containerColor(false);
};

} // namespace tavlo
