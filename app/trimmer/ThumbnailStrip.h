#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace tavlo {

class TrimSelection;

// Draws the selection's thumbnails side by side, each scaled to fill a
// square of the strip's height.
class ThumbnailStrip : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::TrimSelection* selection READ selection WRITE setSelection NOTIFY selectionChanged)

public:
    explicit ThumbnailStrip(QQuickItem* parent = nullptr);

    TrimSelection* selection() const { return m_selection; }
    void setSelection(TrimSelection* selection);

    void paint(QPainter* painter) override;

signals:
    void selectionChanged();

private:
    TrimSelection* m_selection = nullptr;
};

} // namespace tavlo
