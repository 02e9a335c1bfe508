/*
 * Builds the small family's photo background. backdropImage loads the first status's cached
 * thumbnail at the drawn size, scales it to cover that size and crops the centre. It then hands
 * the crop to darkenedBackdrop, which paints a vertical black gradient over a premultiplied copy.
 */
#include "BackdropImage.h"

#include <QLinearGradient>
#include <QPainter>

namespace tavlo {

std::optional<QImage> darkenedBackdrop(const QImage& photo)
{
    if (photo.width() < 1 || photo.height() < 1)
        return std::nullopt;
    // Premultiplied RGBA lets the painter blend the translucent shade straight in; a failed
    // conversion gives a null image and so no backdrop.
    QImage backdrop = photo.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (backdrop.isNull())
        return std::nullopt;
    QPainter painter(&backdrop);
    QLinearGradient shade(0, 0, 0, backdrop.height());
    shade.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.68f));
    shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.32f));
    painter.fillRect(backdrop.rect(), shade);
    return backdrop;
}

std::optional<QImage> backdropImage(
    WidgetFamily family, const BrowseEntry& entry, const ThumbnailCache& thumbnails, const QSize& size)
{
    if (family != WidgetFamily::Small || entry.statuses.isEmpty())
        return std::nullopt;
    // Decoded no larger than it is drawn: a photo is not kept whole for a small widget.
    const std::optional<QImage> photo = thumbnails.loadThumbnail(entry.statuses.first().id, size);
    if (!photo || photo->isNull())
        return std::nullopt;
    const QImage filled = photo->scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Centre crop: a 200x300 fill for a 200x200 size starts at (0, 50), so the middle of the
    // longer side is kept.
    return darkenedBackdrop(filled.copy(
        QRect(QPoint((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2), size)));
}

} // namespace tavlo
