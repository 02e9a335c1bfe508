#pragma once

#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QTest>

#include <optional>

// Shows a page filling a new window of this size and waits until the window
// is active, so real key events reach the page.
inline bool showPageInWindow(std::optional<QQuickView>& view, QQuickItem* page, QSize size)
{
    view.emplace();
    view->resize(size);
    page->setParentItem(view->contentItem());
    page->setSize(size);
    view->show();
    view->requestActivate();
    return QTest::qWaitForWindowActive(&*view);
}
