#pragma once

#include <QQuickItem>
#include <QQuickView>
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

} // namespace tavlo
