#pragma once

#include <QByteArray>
#include <QObject>

#include <QElapsedTimer>

#include <atomic>

class QQuickItem;
class QQuickWindow;

// Reports the window's first frame ("root") and the first frame that shows a
// page of a QML type ("page"): a visible item of that type was in the scene
// the render loop synchronised, and that frame reached the screen. The page
// is known by its type alone, so any root that shows it will do. With the
// page it reports the longest time between two frames from the root's first
// frame to the page's: the progress ring turns meanwhile, so a long gap is a
// stall a user sees.
class PageFirstFrame : public QObject {
    Q_OBJECT

public:
    PageFirstFrame(QQuickWindow& window, QByteArray pageType);

private:
    // Runs where the render loop synchronises (the render thread, while the
    // GUI thread waits), so reading the items is safe.
    void lookForPage();
    void frameSwapped();
    bool shows(const QQuickItem* item) const;

    QQuickWindow& m_window;
    const QByteArray m_pageType;
    std::atomic<bool> m_rootShown = false;
    std::atomic<bool> m_pageSynchronised = false;
    std::atomic<bool> m_pageShown = false;
    // Touched on the render thread only.
    QElapsedTimer m_sinceLastFrame;
    qint64 m_longestGapNs = 0;
};
