#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QVariant>

// The titles of the toasts shown under the item (a window's content item).
inline QStringList toastTitlesUnder(QQuickItem* item)
{
    QStringList titles;
    const QVariant options = item->property("options");
    if (options.isValid())
        titles.append(options.toMap().value("title").toString());
    for (QQuickItem* child : item->childItems())
        titles += toastTitlesUnder(child);
    return titles;
}
