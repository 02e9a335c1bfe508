/*
 * Paints the thumbnails of the TrimSelection it is given as a row of squares, each as wide as the
 * item is high. It repaints when that selection reports new thumbnails or when another selection
 * is set.
 */
#include "trimmer/ThumbnailStrip.h"

#include "trimmer/TrimSelection.h"

#include <QPainter>

namespace tavlo {

ThumbnailStrip::ThumbnailStrip(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void ThumbnailStrip::setSelection(TrimSelection* selection)
{
    if (m_selection == selection)
        return;
    // Drops every connection from the old selection to this item, so its thumbnail changes no
    // longer repaint this strip.
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (m_selection)
        connect(m_selection, &TrimSelection::thumbnailsChanged, this, [this] { update(); });
    emit selectionChanged();
    update();
}

void ThumbnailStrip::paint(QPainter* painter)
{
    if (!m_selection)
        return;
    const double side = height();
    double x = 0;
    for (const QImage& thumbnail : m_selection->thumbnails()) {
        const QRectF target(x, 0, side, side);
        // Cover the square, cropping the longer side.
        const QSizeF scaled = QSizeF(thumbnail.size()).scaled(target.size(), Qt::KeepAspectRatioByExpanding);
        // Maps the centred square of the scaled image back to source pixels. For example, a 160×90
        // thumbnail in a 45-high square scales to 80×45, so the source rectangle is (35, 0, 90,
        // 90).
        const QRectF source((scaled.width() - side) / 2 * thumbnail.width() / scaled.width(),
            (scaled.height() - side) / 2 * thumbnail.height() / scaled.height(),
            side * thumbnail.width() / scaled.width(), side * thumbnail.height() / scaled.height());
        painter->drawImage(target, thumbnail, source);
        x += side;
    }
}

} // namespace tavlo
