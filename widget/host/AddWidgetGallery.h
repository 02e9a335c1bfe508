#pragma once

#include "BrowseProvider.h"

#include <QQuickWindow>

#include <functional>

namespace tavlo {

class GalleryCard;
class WidgetViewFactory;

// "Add widget": one card per size, each a shrunken snapshot of a new widget
// with its name under it; a click, Enter or Space on a card places one;
// Escape closes it without a frame's close button (a desktop may have none).
class AddWidgetGallery : public QQuickWindow {
    Q_OBJECT

public:
    // The snapshot a new widget of the family would show first.
    using Snapshot = std::function<BrowseEntry(WidgetFamily)>;

    // Without a factory the cards show the empty card alone.
    AddWidgetGallery(WidgetViewFactory* factory, const Snapshot& snapshot, QColor cardColor);

    static constexpr qreal kScale = 0.45;

    QList<GalleryCard*> cards() const { return m_cards; }

signals:
    void chosen(tavlo::WidgetFamily family);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<GalleryCard*> m_cards;
};

} // namespace tavlo
