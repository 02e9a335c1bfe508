/*
 * A painted Quick item holding a WidgetBackground scaled from its top-left corner. It paints the
 * family title in a caption strip under the background, and a focus ring while focused. It emits
 * chosen on a left click released inside it, or on Return, Enter or Space. Focus changes repaint
 * the item so the ring appears and goes.
 */
#include "GalleryCard.h"

#include "WidgetBackground.h"
#include "WidgetFamilies.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace tavlo {

GalleryCard::GalleryCard(WidgetFamily family, qreal scale, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_family(family)
    , m_background(new WidgetBackground(this))
{
    const QSize full = widgetFamilySize(family);
    m_background->setSize(full);
    m_background->setTransformOrigin(QQuickItem::TopLeft);
    m_background->setScale(scale);
    // The caption adds a fixed height under the scaled card. A 300x200 family at 0.45 gives
    // 135x90, so the item is 135x118.
    setSize(QSizeF(full.width() * scale, full.height() * scale + kCaptionHeight));
    // The snapshot's own taps would open Tavlo; here a click only chooses.
    m_background->setEnabled(false);
    // Under the card's own painting, so the focus ring shows on top.
    m_background->setZ(-1);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setAntialiasing(true);
}

void GalleryCard::paint(QPainter* painter)
{
    const QPalette palette = QGuiApplication::palette();
    const QRectF caption(0, height() - kCaptionHeight, width(), kCaptionHeight);
    painter->setPen(palette.color(QPalette::WindowText));
    painter->drawText(caption, Qt::AlignCenter, widgetFamilies::title(m_family));
    if (hasActiveFocus()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        // The ring is inset by one pixel for its 2-pixel pen and covers only the card, not the
        // caption.
        painter->drawRoundedRect(QRectF(1, 1, width() - 2, height() - kCaptionHeight - 2), 10, 10);
    }
}

void GalleryCard::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press is what makes this item receive the matching release.
    event->accept();
}

void GalleryCard::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release dragged off the card chooses nothing.
    if (contains(event->position()))
        emit chosen(m_family);
}

void GalleryCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Space) {
        // Other keys go to the base handler.
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    event->accept();
    emit chosen(m_family);
}

void GalleryCard::focusInEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusInEvent(event);
    // Repaints so the focus ring appears.
    update();
}

void GalleryCard::focusOutEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusOutEvent(event);
    // Repaints so the focus ring goes.
    update();
}

} // namespace tavlo
