/*
 * Maps the selection frame's pixel positions over the thumbnail strip to times in the video and
 * keeps the frame within its length limits. layOut must come first: it sets the width, strip
 * length, area duration and the longest and shortest selection, and resets the drags and the
 * scroll. A touch goes through dragStart, then each dragUpdate moves a handle, the whole frame or
 * the strip's scroll offset, and dragEnd clears both drag flags. positionMs turns a pixel position
 * plus the scroll into milliseconds for startMs and endMs. autoScrollWanted and autoScrollStep
 * move the offset while a held handle sits at an area edge.
 */
#include "trimmer/TrimGeometry.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

void TrimGeometry::layOut(double width, qint64 durationMs)
{
    m_width = std::max(width, 0.0);
    m_duration = std::max<qint64>(durationMs, 0);
    m_scrollable = scrolls(m_duration);
    m_offset = 0;
    m_dragging = m_draggingStrip = false;
    // Without a width or a length nothing is selectable, so every position and the area are zeroed
    // and all times come out 0.
    if (m_width <= 0 || m_duration <= 0) {
        m_start = m_end = m_longest = m_shortest = m_stripLength = 0;
        m_areaMs = 0;
        return;
    }
    if (m_scrollable) {
        // The strip holds enough square thumbnails for the area to show about areaDurationMs. For
        // example, 60000 ms at width 352 gives ceil(2 × 8) = 16 thumbnails, a strip of 704 px and
        // an area of 60000 × 352 / 704 = 30000 ms.
        const double count = std::ceil(double(m_duration) / areaDurationMs * m_width / thumbnailSide);
        m_stripLength = count * thumbnailSide;
        m_areaMs = qint64(double(m_duration) * m_width / m_stripLength);
        // The longest selection is maximumClipMs of the area in pixels, here 352 × 10000 / 30000 ≈
        // 117.3 px, and the shortest is a tenth of that, 11.7 px. The max with 1 keeps the divisor
        // above zero.
        m_longest = m_width * double(maximumClipMs) / double(std::max<qint64>(m_areaMs, 1));
        m_shortest = m_longest / 10;
    } else {
        m_stripLength = m_width;
        m_areaMs = m_duration;
        // A fixed strip maps the whole video onto its width. 20000 ms at 300 px gives a longest of
        // 150 px and a shortest of 300 × 1000 / 20000 = 15 px. A video of 10 s or less may be
        // selected whole.
        m_longest = m_duration > maximumClipMs ? m_width * maximumClipMs / double(m_duration) : m_width;
        m_shortest = m_width * minimumClipMs / double(m_duration);
    }
    // Clamped so the first selection never runs past the strip's width.
    m_longest = std::min(m_longest, m_width);
    m_start = 0;
    m_end = m_longest;
}

int TrimGeometry::thumbnailCount() const
{
    return int(std::ceil(m_stripLength / thumbnailSide));
}

// A touch takes the frame when it lies between the ends or within touchReach outside them. Within
// handleZone inside an end, it takes that end's handle, and otherwise it takes the whole frame.
// With start 0 and end 117, p = -30 takes the left handle, p = 60 the frame and p = 100 the right
// handle. On a frame narrower than two zones, the left test wins.
bool TrimGeometry::dragStart(double x)
{
    const double p = x - handlePadding;
    m_finger = p;
    if (m_start - p <= touchReach && m_end - p >= -touchReach) {
        m_dragging = true;
        if (p <= m_start + handleZone)
            m_type = EditorDragType::left;
        else if (p <= m_end - handleZone)
            m_type = EditorDragType::center;
        else
            m_type = EditorDragType::right;
        return true;
    }
    // A touch outside the frame drags the strip instead, and only when there is something to
    // scroll.
    m_draggingStrip = m_scrollable && scrollExtent() > 0;
    return false;
}

// The finger is stored even when nothing moves, because the auto scroll speed reads it. A step
// that would break a limit is refused whole rather than clamped.
bool TrimGeometry::dragUpdate(double dx, double fingerX)
{
    m_finger = fingerX - handlePadding;
    if (m_draggingStrip) {
        const double before = m_offset;
        // The content follows the finger, so the offset moves against dx. setOffset clamps it to
        // 0..scrollExtent, and an offset that stays the same reports no move.
        setOffset(m_offset - dx);
        return m_offset != before;
    }
    if (!m_dragging)
        return false;
    switch (m_type) {
    case EditorDragType::left: {
        const double start = m_start + dx;
        const double length = m_end - start;
        // The left handle must stay within 0..end and keep the length between the shortest and the
        // longest selection.
        if (start < 0 || start > m_end || length < m_shortest || length > m_longest)
            return false;
        m_start = start;
        return true;
    }
    case EditorDragType::center:
        // The frame keeps its length and moves only while both ends stay inside 0..width.
        if (m_start + dx < 0 || m_end + dx > m_width)
            return false;
        m_start += dx;
        m_end += dx;
        return true;
    case EditorDragType::right: {
        const double end = m_end + dx;
        const double length = end - m_start;
        if (end > m_width || end < m_start || length < m_shortest || length > m_longest)
            return false;
        m_end = end;
        return true;
    }
    }
    return false;
}

void TrimGeometry::dragEnd()
{
    m_dragging = false;
    m_draggingStrip = false;
}

// Adds the time within the area to the time scrolled past. With width 352, area 30000 ms, duration
// 60000 and offset 176 of extent 352, position 88 gives 88 / 352 × 30000 + 0.5 × 30000 = 22500 ms.
double TrimGeometry::positionMs(double position) const
{
    if (m_width <= 0)
        return 0;
    const double extent = scrollExtent();
    // A strip without scroll range has scrolled nothing.
    const double scrolled = extent > 0 ? m_offset / extent : 0;
    const double rest = m_scrollable ? double(m_duration - areaDurationMs) : 0;
    return position / m_width * m_areaMs + scrolled * rest;
}

qint64 TrimGeometry::startMs() const
{
    return qint64(std::lround(positionMs(m_start)));
}

qint64 TrimGeometry::endMs() const
{
    // Rounding may take the end past the video's length, so it is capped at the duration.
    return std::min(qint64(std::lround(positionMs(m_end))), m_duration);
}

double TrimGeometry::centreFraction() const
{
    if (m_width <= 0)
        return 0.5;
    return std::clamp((m_start + m_end) / 2 / m_width, 0.0, 1.0);
}

TrimGeometry::AutoScroll TrimGeometry::autoScrollWanted() const
{
    if (!m_scrollable || !m_dragging)
        return AutoScroll::none;
    // The end test comes first, so a frame touching both edges scrolls toward the end.
    if (m_end >= m_width - edgeFraction * m_width && m_offset < scrollExtent())
        return AutoScroll::towardEnd;
    if (m_start <= edgeFraction * m_width && m_offset > 0)
        return AutoScroll::towardStart;
    return AutoScroll::none;
}

// The edge and offset conditions are checked again on each step, and the false return stops the
// timer. A step is 10 px times a speed, which is 5 when the finger is at or beyond the held end.
// Otherwise the speed is 4, 2 or 1 by where the finger lies against multiples of half the
// selection's length. For a selection 0..120, the half is 60, and a finger at 110 exceeds 100, so
// the step is 40 px.
bool TrimGeometry::autoScrollStep(AutoScroll direction)
{
    const double half = (m_end - m_start) / 2;
    if (direction == AutoScroll::towardEnd) {
        if (m_end < m_width - edgeFraction * m_width || m_offset >= scrollExtent())
            return false;
        const int speed = m_finger >= m_end  ? 5
            : m_finger > half + 2 * half / 3 ? 4
            : m_finger > half + half / 3     ? 2
                                             : 1;
        setOffset(m_offset + 10 * speed);
        return true;
    }
    if (direction == AutoScroll::towardStart) {
        if (m_start > edgeFraction * m_width || m_offset <= 0)
            return false;
        const int speed = m_finger <= m_start ? 5
            : m_finger < half - 2 * half / 3  ? 4
            : m_finger < half - half / 3      ? 2
                                              : 1;
        setOffset(m_offset - 10 * speed);
        return true;
    }
    return false;
}

void TrimGeometry::setOffset(double offset)
{
    m_offset = std::clamp(offset, 0.0, scrollExtent());
}

} // namespace tavlo
