/*
 * Lays the gallery cards in one row in a fixed-size window, one card per family in
 * widgetFamilies::all order. Each card shows a snapshot view when the factory makes one, and every
 * card's chosen signal is forwarded as the gallery's own.
 */
#include "AddWidgetGallery.h"

#include "GalleryCard.h"
#include "HostTexts.h"
#include "WidgetBackground.h"
#include "WidgetFamilies.h"
#include "WidgetViewFactory.h"

#include <QKeyEvent>

#include <algorithm>

namespace tavlo {

namespace {

constexpr qreal kMargin = 24;
constexpr qreal kSpacing = 20;

} // namespace

AddWidgetGallery::AddWidgetGallery(WidgetViewFactory* factory, const Snapshot& snapshot, QColor cardColor)
{
    setTitle(hostTexts::addWidgetTitle());
    // A shade off the cards, as a desktop would be behind them.
    setColor(cardColor.lightness() > 128 ? cardColor.darker(118) : cardColor.lighter(170));
    qreal x = kMargin;
    qreal height = 0;
    for (const WidgetFamily family : widgetFamilies::all()) {
        auto* card = new GalleryCard(family, kScale, contentItem());
        card->setPosition(QPointF(x, kMargin));
        card->background()->setColor(cardColor);
        if (factory) {
            // A null view leaves the card with its bare background.
            if (QQuickItem* view = factory->create(card->background(), family, snapshot(family)))
                view->setSize(card->background()->size());
        }
        connect(card, &GalleryCard::chosen, this, &AddWidgetGallery::chosen);
        m_cards.append(card);
        x += card->width() + kSpacing;
        height = std::max(height, card->height());
    }
    // x ends one spacing past the last card, so the width trades that spacing for the right
    // margin. For two cards 100 wide, x is 24+100+20+100+20 = 264, giving a width of 264-20+24 =
    // 268.
    const QSize needed(int(x - kSpacing + kMargin), int(height + 2 * kMargin));
    resize(needed);
    setMinimumSize(needed);
    setMaximumSize(needed);
    // Focus starts on the first card, so Enter or Space chooses without a click first.
    m_cards.first()->forceActiveFocus();
}

void AddWidgetGallery::keyPressEvent(QKeyEvent* event)
{
    // Only Escape closes; other keys go to the base handler so the focused card receives them.
    if (event->key() != Qt::Key_Escape) {
        QQuickWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    close();
}

} // namespace tavlo
