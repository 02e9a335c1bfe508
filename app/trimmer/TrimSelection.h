#pragma once

#include "trimmer/TrimGeometry.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The trim viewer's state: the selection frame over the thumbnail strip,
// the drags that move it, the strip's scroll (by hand or by itself while a
// handle is held at an edge) and the thumbnails. Times go to the owner
// through its signals.
class TrimSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The GIF maker's state makes its selection")
    Q_PROPERTY(bool laidOut READ laidOut NOTIFY geometryChanged)
    Q_PROPERTY(bool scrollable READ scrollable NOTIFY geometryChanged)
    Q_PROPERTY(double startPos READ startPos NOTIFY geometryChanged)
    Q_PROPERTY(double endPos READ endPos NOTIFY geometryChanged)
    Q_PROPERTY(double stripLength READ stripLength NOTIFY geometryChanged)
    Q_PROPERTY(double scrollOffset READ scrollOffset NOTIFY geometryChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    // left, center or right while a handle or the frame is held
    Q_PROPERTY(int dragType READ dragType NOTIFY draggingChanged)
    Q_PROPERTY(int thumbnailCount READ thumbnailCount NOTIFY thumbnailsChanged)

public:
    static constexpr int thumbnailQuality = 75;
    // How long a held edge waits before the strip starts to scroll, and a step.
    static constexpr int autoScrollDelayMs = 300;
    static constexpr int autoScrollStepMs = 300;

    explicit TrimSelection(QObject* parent = nullptr);

    // The strip is this wide (without the handle padding); lays it out for
    // the video (as soon as it is known) and starts making its thumbnails.
    Q_INVOKABLE void layOut(double width);
    void setVideo(const QString& path, qint64 durationMs);

    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double dx, double x);
    Q_INVOKABLE void release();

    bool laidOut() const { return m_geometry.width() > 0 && m_durationMs > 0; }
    bool scrollable() const { return m_geometry.isScrollable(); }
    double startPos() const { return m_geometry.startPos(); }
    double endPos() const { return m_geometry.endPos(); }
    double stripLength() const { return m_geometry.stripLength(); }
    double scrollOffset() const { return m_geometry.scrollOffset(); }
    bool dragging() const { return m_geometry.draggingSelection(); }
    int dragType() const { return int(m_geometry.dragType()); }
    qint64 startMs() const { return m_geometry.startMs(); }
    qint64 endMs() const { return m_geometry.endMs(); }
    const TrimGeometry& geometry() const { return m_geometry; }

    const QList<QImage>& thumbnails() const { return m_thumbnails; }
    int thumbnailCount() const { return int(m_thumbnails.size()); }
    // Until a thumbnail fails; the ones made so far are kept.
    QCoro::Task<void> generateThumbnails(qint64 generation);

    // For the timers' owners and tests: one tick of scrolling by itself.
    void autoScrollTick();

signals:
    void geometryChanged();
    void draggingChanged();
    void thumbnailsChanged();
    void startChanged(qint64 startMs);
    void endChanged(qint64 endMs);
    void centreChanged(double fraction);
    // The preview should show this time.
    void seekRequested(qint64 timeMs);

private:
    void reportTimes();
    void planAutoScroll();

    TrimGeometry m_geometry;
    QString m_path;
    qint64 m_durationMs = 0;
    // The width asked for, kept until the video is known.
    double m_requestedWidth = 0;
    QList<QImage> m_thumbnails;
    qint64 m_generation = 0;
    QTimer m_autoScrollDelay;
    QTimer m_autoScroll;
    TrimGeometry::AutoScroll m_direction = TrimGeometry::AutoScroll::none;
};

} // namespace tavlo
