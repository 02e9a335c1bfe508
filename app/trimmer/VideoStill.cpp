/*
 * Paints the trimmer's still image, scaled to fit the item with its aspect ratio kept and centred,
 * and repaints whenever the trimmer is swapped or reports initialized.
 */
#include "trimmer/VideoStill.h"

#include "trimmer/Trimmer.h"

#include <QPainter>

namespace tavlo {

VideoStill::VideoStill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void VideoStill::setTrimmer(Trimmer* trimmer)
{
    if (m_trimmer == trimmer)
        return;
    // Drops every connection from the old trimmer to this item, so the trimmer it replaces no
    // longer triggers repaints.
    if (m_trimmer)
        disconnect(m_trimmer, nullptr, this, nullptr);
    m_trimmer = trimmer;
    if (m_trimmer)
        connect(m_trimmer, &Trimmer::initialized, this, [this] { update(); });
    emit trimmerChanged();
    update();
}

void VideoStill::paint(QPainter* painter)
{
    if (!m_trimmer)
        return;
    const QImage still = m_trimmer->still();
    if (still.isNull())
        return;
    // Example: a 1920x1080 still in a 400x400 item becomes 400x225, placed 87.5 from the top.
    const QSizeF fitted = QSizeF(still.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, still);
}

} // namespace tavlo
