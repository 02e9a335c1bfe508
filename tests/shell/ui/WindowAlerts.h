#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// Finding the alerts a window shows, and their buttons, the way a user sees them.
namespace windowalerts {

// The item and every item drawn inside it.
inline QList<QQuickItem*> itemsUnder(QQuickItem* item)
{
    QList<QQuickItem*> items {item};
    for (QQuickItem* child : item->childItems())
        items += itemsUnder(child);
    return items;
}

// The visible alert with the title, or null.
inline QObject* openAlertTitled(QQuickWindow& window, const QString& title)
{
    QQuickItem* content = window.contentItem();
    QQuickItem* top = content->parentItem() ? content->parentItem() : content;
    for (QQuickItem* item : itemsUnder(top)) {
        QObject* popup = item->parent();
        if (popup && popup->inherits("QQuickPopup") && popup->property("title").toString() == title
            && popup->property("visible").toBool())
            return popup;
    }
    return nullptr;
}

// The alert's button with the text, or null.
inline QQuickItem* alertButton(QObject* alert, const QString& text)
{
    auto* content = alert->property("contentItem").value<QQuickItem*>();
    if (!content)
        return nullptr;
    for (QQuickItem* item : itemsUnder(content)) {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

} // namespace windowalerts
