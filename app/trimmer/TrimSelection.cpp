/*
 * Drives the trim selection for QML. Layout and touches go to TrimGeometry, and each change comes
 * back as geometryChanged plus start, end and centre signals and seek requests for the preview.
 * setVideo and layOut may arrive in either order, and layout happens once a duration and a width
 * are both known. While a handle is held at an area edge, a single-shot delay timer starts a
 * repeating timer whose ticks scroll the strip. Each layout bumps a generation number, and
 * thumbnail runs made for an older layout drop their results.
 */
#include "trimmer/TrimSelection.h"

#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "trimmer/VideoFrameReader.h"

#include <QBuffer>
#include <QTime>

#include <memory>

namespace tavlo {

namespace {

const QString divider = QString(33, QLatin1Char('-'));

// One thumbnail as the strip keeps it: JPEG at quality 75, decoded again.
QImage thumbnailAt(std::shared_ptr<VideoFrameReader> reader, qint64 timeMs, int height)
{
    // The frame is encoded to JPEG and decoded again so the kept image is the one the strip shows.
    // The encoded byte count travels as the image's "bytes" text for the log.
    const QImage frame = reader->frameAt(timeMs, QSize(0, height));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPEG", TrimSelection::thumbnailQuality);
    QImage thumbnail;
    thumbnail.loadFromData(jpeg, "JPEG");
    thumbnail.setText(QStringLiteral("bytes"), QString::number(jpeg.size()));
    return thumbnail;
}

// Returned shared so every later thumbnail call reuses the one reader.
std::shared_ptr<VideoFrameReader> openReader(const QString& path)
{
    return std::make_shared<VideoFrameReader>(path);
}

} // namespace

TrimSelection::TrimSelection(QObject* parent)
    : QObject(parent)
{
    // The delay only starts the step timer, so a handle must rest at the edge for
    // autoScrollDelayMs before the strip moves. A delay timeout while steps already run changes
    // nothing.
    m_autoScrollDelay.setSingleShot(true);
    m_autoScrollDelay.setInterval(autoScrollDelayMs);
    m_autoScroll.setInterval(autoScrollStepMs);
    connect(&m_autoScrollDelay, &QTimer::timeout, this, [this] {
        if (!m_autoScroll.isActive())
            m_autoScroll.start();
    });
    connect(&m_autoScroll, &QTimer::timeout, this, &TrimSelection::autoScrollTick);
}

void TrimSelection::setVideo(const QString& path, qint64 durationMs)
{
    m_path = path;
    m_durationMs = durationMs;
    // Until the view has given a width, layout waits for layOut.
    if (m_requestedWidth > 0)
        layOut(m_requestedWidth);
}

void TrimSelection::layOut(double width)
{
    m_requestedWidth = width;
    // A call with the width already laid out is skipped, so the selection and the thumbnails are
    // kept.
    if (m_durationMs <= 0 || width <= 0 || width == m_geometry.width())
        return;
    m_geometry.layOut(width, m_durationMs);
    emit geometryChanged();
    reportTimes();
    // A fresh layout puts the selection at 0, so the preview seeks there.
    emit seekRequested(0);
    m_thumbnails.clear();
    emit thumbnailsChanged();
    // The generation is incremented before the run starts, so an earlier run sees a mismatch after
    // its next frame and stops without appending.
    detach(generateThumbnails(++m_generation), this, {});
}

QCoro::Task<void> TrimSelection::generateThumbnails(qint64 generation)
{
    QPointer<TrimSelection> self(this);
    const int count = m_geometry.thumbnailCount();
    const qint64 duration = m_durationMs;
    const int height = int(TrimGeometry::thumbnailSide);
    logger().debug(QStringLiteral("Generating thumbnails for video: ") + m_path);
    logger().debug(QStringLiteral("Total thumbnails to generate: %1").arg(count));
    logger().debug(QStringLiteral("Quality: %1%").arg(thumbnailQuality));
    logger().debug(QStringLiteral("Generating thumbnails..."));
    logger().debug(divider);
    try {
        std::shared_ptr<VideoFrameReader> reader = co_await runOnWorker(&openReader, m_path);
        for (int i = 1; i <= count; ++i) {
            // Frames are taken at the end of each slice, i × duration / count. For 16 thumbnails
            // over 60000 ms, the first is at 3750 ms and the last at 60000.
            const qint64 time = qint64(i * (double(duration) / count));
            const QImage thumbnail = co_await runOnWorker(&thumbnailAt, reader, time, height);
            // During a suspension the object may be destroyed or laid out again, and either ends
            // this run before any member is touched.
            if (!self || generation != m_generation)
                co_return;
            logger().debug(QStringLiteral("Generating thumbnail %1 / %2").arg(i).arg(count));
            logger().debug(
                QStringLiteral("Timestamp: %1 | Size: %2 kB")
                    .arg(QTime(0, 0).addMSecs(int(time)).toString(QStringLiteral("hh:mm:ss")),
                        QString::number(thumbnail.text(QStringLiteral("bytes")).toDouble() / 1000, 'f', 2)));
            logger().debug(divider);
            m_thumbnails.append(thumbnail);
            emit thumbnailsChanged();
        }
        logger().debug(QStringLiteral("Thumbnails generated successfully!"));
    } catch (const std::exception& error) {
        logger().debug(
            QStringLiteral("ERROR: Couldn't generate thumbnails: ") + QString::fromUtf8(error.what()));
    }
}

void TrimSelection::press(double x)
{
    if (!laidOut())
        return;
    if (m_geometry.dragStart(x))
        emit draggingChanged();
}

void TrimSelection::move(double dx, double x)
{
    // Read before dragUpdate because this flag decides how a move is reported.
    const bool strip = m_geometry.draggingStrip();
    if (!m_geometry.dragUpdate(dx, x))
        return;
    emit geometryChanged();
    // A strip drag changes the times the frame covers but never scrolls by itself.
    if (strip) {
        reportTimes();
        return;
    }
    // While the strip scrolls by itself its steps report the times.
    if (!m_autoScroll.isActive())
        reportTimes();
    // Every handle or frame move restarts the delay from zero. A move away from the edge sets the
    // direction to none, and the next tick then stops the running steps.
    planAutoScroll();
}

void TrimSelection::release()
{
    // The drag state is read before dragEnd clears it. Letting go of the right handle seeks to the
    // end so the preview shows the new end. Other selection drags and strip drags seek to the
    // start.
    const bool wasDragging = m_geometry.draggingSelection();
    const bool wasStrip = m_geometry.draggingStrip();
    const EditorDragType type = m_geometry.dragType();
    m_autoScrollDelay.stop();
    m_autoScroll.stop();
    m_geometry.dragEnd();
    if (wasDragging) {
        emit draggingChanged();
        reportTimes();
        emit seekRequested(type == EditorDragType::right ? endMs() : startMs());
    } else if (wasStrip) {
        emit seekRequested(startMs());
    }
}

void TrimSelection::planAutoScroll()
{
    m_autoScrollDelay.stop();
    m_direction = m_geometry.autoScrollWanted();
    if (m_direction != TrimGeometry::AutoScroll::none)
        m_autoScrollDelay.start();
}

void TrimSelection::autoScrollTick()
{
    // Each step that moves the strip reports new times, since the frame now covers a different
    // range.
    if (!m_geometry.autoScrollStep(m_direction)) {
        m_autoScroll.stop();
        return;
    }
    logger().debug(QStringLiteral("SCROLL: %1, (%2%)")
                       .arg(m_geometry.scrollOffset())
                       .arg(QString::number(m_geometry.scrollExtent() > 0
                               ? m_geometry.scrollOffset() / m_geometry.scrollExtent() * 100
                               : 0,
                           'f', 2)));
    emit geometryChanged();
    reportTimes();
}

void TrimSelection::reportTimes()
{
    emit startChanged(startMs());
    emit endChanged(endMs());
    emit centreChanged(m_geometry.centreFraction());
}

} // namespace tavlo
