#pragma once

#include "WidgetViewFactory.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QUrl>

namespace tavlo {

// A stand-in view: the feed's title and the number of statuses in plain
// text; a click on it opens the link of its first status, as a view's tap does.
class TitleView : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit TitleView(QQuickItem* parent)
        : QQuickPaintedItem(parent)
    {
        // Without accepting the left button, the item receives no mouse events and a click would
        // never open anything.
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    QString title;
    int statuses = 0;
    // Counts update calls from the factory; tests poll it to see that scheduled entries reached
    // the view.
    int updates = 0;

    static QUrl linkOf(const QString& title)
    {
        return QUrl("fluttertavlo://x-callback-url/widget/open?value=" + title);
    }

    void paint(QPainter* painter) override
    {
        painter->setPen(QColor(0x80, 0x80, 0x80));
        painter->drawText(QRectF(12, 12, width() - 24, 24), title);
        painter->drawText(QRectF(12, 40, width() - 24, 24), QStringLiteral("%1 statuses").arg(statuses));
    }

signals:
    void opened(const QUrl& link);

protected:
    // Accepting the press makes Qt Quick deliver the matching release to this item.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release that ends outside the item, as after a drag away, emits nothing.
        if (contains(event->position()))
            emit opened(linkOf(title));
    }
};

class TitleViewFactory : public WidgetViewFactory {
public:
    // The families in the order views were created; a resize shows up here as a new entry.
    QList<WidgetFamily> made;

    QQuickItem* create(QQuickItem* parent, WidgetFamily family, const BrowseEntry& entry) override
    {
        made.append(family);
        auto* view = new TitleView(parent);
        show(view, entry);
        return view;
    }

    void update(QQuickItem* view, const BrowseEntry& entry) override
    {
        // The cast holds only for views this factory's create produced.
        auto* titled = static_cast<TitleView*>(view);
        ++titled->updates;
        show(titled, entry);
    }

private:
    static void show(TitleView* view, const BrowseEntry& entry)
    {
        view->title = entry.feed.title;
        view->statuses = int(entry.statuses.size());
        // Schedules a repaint so paint shows the new title and count.
        view->update();
    }
};

} // namespace tavlo
