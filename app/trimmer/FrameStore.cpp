/*
 * Keeps the decoded frames of one video by time, each with the bounds it was decoded to fit, so
 * that later requests can reuse earlier decoding. hold sends only the times not yet held at least
 * as large to extractFrames, all in one call. take calls hold first and then answers every time
 * from the map, scaling down frames that were held larger. A time decoded again at larger bounds
 * replaces its smaller frame.
 */
#include "trimmer/FrameStore.h"

#include "trimmer/VideoFrameReader.h"

#include <algorithm>

namespace tavlo {

namespace {

// Whether a frame fitted within `outer` holds all the detail of one fitted
// within `inner` (0: no limit on that side).
bool covers(QSize outer, QSize inner)
{
    // An outer side of 0 has no limit and so covers anything. A limited side covers only a limited
    // inner side no larger than itself: outer 480 covers 320, but not 640 and not 0.
    const auto side = [](int out, int in) { return out <= 0 || (in > 0 && in <= out); };
    return side(outer.width(), inner.width()) && side(outer.height(), inner.height());
}

} // namespace

FrameStore::FrameStore(QString videoPath)
    : m_videoPath(std::move(videoPath))
{
}

bool FrameStore::holdsFor(qint64 time, QSize bounds) const
{
    const auto held = m_held.find(time);
    return held != m_held.end() && covers(held->second.bounds, bounds);
}

void FrameStore::hold(const QList<qint64>& times, QSize bounds)
{
    QList<qint64> missing;
    for (qint64 time : times) {
        // Each time goes to the decoder once. A time held only at smaller bounds counts as missing
        // and is decoded again.
        if (!holdsFor(time, bounds) && !missing.contains(time))
            missing.append(time);
    }
    if (missing.isEmpty())
        return;
    std::sort(missing.begin(), missing.end());
    // fps 1 only keeps the request within the allowed rate, because the explicit times replace the
    // grid.
    ExtractedFrames decoded = extractFrames({.videoPath = m_videoPath,
        .fps = 1,
        .width = bounds.width(),
        .height = bounds.height(),
        .times = missing});
    // Times that failed to decode are absent from decoded, so they stay unheld and are tried again
    // on the next call.
    for (qsizetype i = 0; i < decoded.frames.size(); ++i)
        m_held[decoded.timestamps[i]] = {std::move(decoded.frames[i]), bounds};
}

ExtractedFrames FrameStore::take(const QList<qint64>& times, QSize bounds)
{
    hold(times, bounds);
    ExtractedFrames result;
    for (qint64 time : times) {
        const auto held = m_held.find(time);
        // A frame that does not decode is left out with its time.
        if (held == m_held.end() || !covers(held->second.bounds, bounds))
            continue;
        const QImage& image = held->second.image;
        const QSize size = VideoFrameReader::fitWithin(image.size(), bounds);
        // A frame held at exactly these bounds is handed out as it is, without scaling.
        result.frames.append(size == image.size() ? image : VideoFrameReader::scaledDown(image, size));
        result.timestamps.append(time);
    }
    return result;
}

} // namespace tavlo
