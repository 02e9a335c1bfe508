/*
 * Watches one window through two direct connections, so the slots run in whatever thread the
 * window emits from. After each synchronisation the item tree is searched for the page. At each
 * swap the first frame is reported as root, the longest gap since then is tracked, and the page is
 * reported at the first swap after it was found.
 */
#include "PageFirstFrame.h"

#include "ProbeMarks.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

PageFirstFrame::PageFirstFrame(QQuickWindow& window, QByteArray pageType)
    : QObject(&window)
    , m_window(window)
    , m_pageType(std::move(pageType))
{
    connect(
        &window, &QQuickWindow::afterSynchronizing, this, &PageFirstFrame::lookForPage, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &PageFirstFrame::frameSwapped, Qt::DirectConnection);
}

void PageFirstFrame::lookForPage()
{
    if (!m_pageSynchronised && shows(m_window.contentItem()))
        m_pageSynchronised = true;
}

void PageFirstFrame::frameSwapped()
{
    // The exchange makes the root report happen once, and the gap clock starts here.
    if (!m_rootShown.exchange(true)) {
        reportFrame("root");
        m_sinceLastFrame.start();
        return;
    }
    if (m_pageShown)
        return;
    // The gap is taken before the page check, so the gap that ends at the page's own frame counts.
    m_longestGapNs = std::max(m_longestGapNs, m_sinceLastFrame.nsecsElapsed());
    m_sinceLastFrame.restart();
    if (m_pageSynchronised && !m_pageShown.exchange(true)) {
        reportLongestGap(m_longestGapNs);
        reportFrame("page");
    }
}

bool PageFirstFrame::shows(const QQuickItem* item) const
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    // A type declared in QML is named after its file ("TimelinePage_QMLTYPE_3").
    const QByteArray type = item->metaObject()->className();
    if ((type == m_pageType || type.startsWith(m_pageType + "_QML")) && item->width() > 0
        && item->height() > 0)
        return true;
    // Depth first; an invisible or fully transparent item skips its whole subtree.
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(
        children.begin(), children.end(), [this](const QQuickItem* child) { return shows(child); });
}
