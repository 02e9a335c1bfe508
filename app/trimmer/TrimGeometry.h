#pragma once

#include <QtGlobal>

namespace tavlo {

// Which part of the selection frame a drag holds.
enum class EditorDragType { left, center, right };

// Where the selection frame lies over the thumbnail strip and what it
// selects. A video shorter than 30 s lies whole under the strip (fixed);
// a longer one scrolls under a fixed selection area of the strip's width.
// Positions are pixels from the strip's start, without the handle padding.
class TrimGeometry {
public:
    // The strip is drawn with this much room for the handles on each side.
    static constexpr double handlePadding = 14;
    // How far outside the selection a touch still takes a handle.
    static constexpr double touchReach = 38;
    // Touches this close inside an end take that end's handle.
    static constexpr double handleZone = 24;
    static constexpr double thumbnailSide = 44;
    static constexpr qint64 maximumClipMs = 10000;
    static constexpr qint64 minimumClipMs = 1000;
    // Videos this long or longer scroll.
    static constexpr qint64 scrollableFromMs = 30000;
    // The duration the selection area shows in a scrolling strip.
    static constexpr qint64 areaDurationMs = 30000;
    // Within this fraction of the area's edge a held handle scrolls the strip.
    static constexpr double edgeFraction = 0.02;

    enum class AutoScroll { none, towardEnd, towardStart };

    static bool scrolls(qint64 durationMs) { return durationMs >= scrollableFromMs; }

    // Lays the strip out for a video; the selection starts at the beginning
    // as long as it may be.
    void layOut(double width, qint64 durationMs);

    bool isScrollable() const { return m_scrollable; }
    double width() const { return m_width; }
    double startPos() const { return m_start; }
    double endPos() const { return m_end; }
    double longestSelection() const { return m_longest; }
    double shortestSelection() const { return m_shortest; }
    // The strip's whole length and its scroll (0 for a fixed strip).
    double stripLength() const { return m_stripLength; }
    double scrollExtent() const { return m_stripLength > m_width ? m_stripLength - m_width : 0; }
    double scrollOffset() const { return m_offset; }
    int thumbnailCount() const;

    // Touch at x (strip coordinates with the padding): whether a handle or
    // the selection was taken; a scrolling strip is dragged itself otherwise.
    bool dragStart(double x);
    bool draggingSelection() const { return m_dragging; }
    bool draggingStrip() const { return m_draggingStrip; }
    EditorDragType dragType() const { return m_type; }
    // Moves what the drag holds; whether anything moved.
    bool dragUpdate(double dx, double fingerX);
    void dragEnd();

    qint64 startMs() const;
    qint64 endMs() const;
    // The selection's centre as a fraction of the strip width, 0..1.
    double centreFraction() const;

    // After a handle move: which way the strip should scroll by itself.
    AutoScroll autoScrollWanted() const;
    // One step of scrolling by itself; false once it should stop.
    bool autoScrollStep(AutoScroll direction);

private:
    double positionMs(double position) const;
    void setOffset(double offset);

    bool m_scrollable = false;
    double m_width = 0;
    qint64 m_duration = 0;
    double m_start = 0;
    double m_end = 0;
    double m_longest = 0;
    double m_shortest = 0;
    double m_stripLength = 0;
    double m_offset = 0;
    qint64 m_areaMs = 0;
    EditorDragType m_type = EditorDragType::left;
    bool m_dragging = false;
    bool m_draggingStrip = false;
    double m_finger = 0;
};

} // namespace tavlo
