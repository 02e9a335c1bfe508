#pragma once

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace tavlo {

// Above the content: the overlay that popups are drawn in.
inline QQuickItem* windowRoot(QQuickView& view)
{
    QQuickItem* content = view.contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

// The first shown item, depth first, that is wanted; hidden branches are
// passed over.
inline QQuickItem* findShownItem(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (wanted(item))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findShownItem(child, wanted))
            return found;
    return nullptr;
}

// An item of this object name.
inline std::function<bool(QQuickItem*)> named(const QString& name)
{
    return [name](QQuickItem* item) { return item->objectName() == name; };
}

// An item that shows this text, a button's included.
inline std::function<bool(QQuickItem*)> showingText(const QString& text)
{
    return [text](QQuickItem* item) { return item->property("text").toString() == text; };
}

// A text item that shows this text (a tooltip's, a title), not a control
// whose text it is.
inline std::function<bool(QQuickItem*)> drawnText(const QString& text)
{
    return [text](QQuickItem* item) {
        return item->inherits("QQuickText") && item->property("text").toString() == text;
    };
}

// Clicks the middle of the first shown item that is wanted; false when
// there is none.
inline bool clickShownItem(
    QQuickView& view, const std::function<bool(QQuickItem*)>& wanted, Qt::MouseButton button = Qt::LeftButton)
{
    QQuickItem* item = findShownItem(windowRoot(view), wanted);
    if (!item)
        return false;
    QTest::mouseClick(
        &view, button, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

// Clicks the point and waits, as a user does, until the window has drawn
// what the click brought: a popup without an enter transition is opened at
// once but laid out only for its first frame, and until then a click meant
// for its lower entries lands outside it, on what lies beneath.
inline bool clickAndAwaitFrame(QQuickWindow& window, QPoint point)
{
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    return QTest::qWaitFor([&drawn] { return !drawn.isEmpty(); });
}

// The popups shown in the window; a popup's own item lies in the window's
// overlay, its QObject parent the popup.
inline void collectPopups(QQuickItem* item, QList<QObject*>& popups)
{
    if (QObject* owner = item->parent(); owner && owner->inherits("QQuickPopup") && !popups.contains(owner))
        popups << owner;
    for (QQuickItem* child : item->childItems())
        collectPopups(child, popups);
}

// The open alerts with this title.
inline QList<QObject*> openAlertsTitled(QQuickView& view, const QString& title)
{
    QList<QObject*> popups;
    collectPopups(windowRoot(view), popups);
    QList<QObject*> alerts;
    for (QObject* popup : std::as_const(popups))
        if (popup->property("title").toString() == title && popup->property("opened").toBool())
            alerts << popup;
    return alerts;
}

// A drag sideways across the row at height y, in ten steps, from x 200.
inline void swipe(QQuickView& view, int y, int distance)
{
    const QPoint start(200, y);
    QTest::mousePress(&view, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&view, start + QPoint(distance * step / 10, 0), 16);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, start + QPoint(distance, 0), 16);
}

} // namespace tavlo
