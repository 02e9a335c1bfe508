#pragma once

#include "logic/parser/StatusTextSpan.h"
#include "logic/timeline/StatusListItem.h"

#include <optional>

namespace tavlo {

// Turns one status list item into spans for drawing. The service writes a
// repost inline: the reposter's comment, a marker such as "转@", the mention
// of the original author and the original text, possibly several levels
// deep. Unless in classic mode, the parser splits the text at those markers
// into the status's own text and one group per repost level, and drops the
// last level when the embedded repost status shows the same text in full.
//
// The result is computed once and kept; the item keeps its parsed HTML, so a
// rebuilt tile reuses both.
//
// The result is what a tile lays out, so its text is bounded: the service's
// statuses are short, and laying out one of hundreds of thousands of
// characters holds the UI thread for minutes, on every start while it is
// stored. The status itself keeps its whole text.
class StatusParser {
public:
    // The most characters of its own text and repost levels a status shows;
    // longer text is cut there and ends in an ellipsis. An embedded repost
    // has a bound of its own.
    static constexpr qsizetype kMaxShownTextLength = 2000;

    // fontSizeDelta is added to every style's size (0 for timeline tiles);
    // repost levels use one point less, an embedded repost two less.
    explicit StatusParser(StatusListItem item, double fontSizeDelta = 0);

    // classicMode (the timelines' setting, read by the caller) keeps every
    // marker and mention inline in the content. Later calls return the first
    // result.
    const StatusTextSpan& parse(bool classicMode);

private:
    // The whole text, unbounded, so that a repost level is compared with
    // the whole embedded status.
    StatusTextSpan parseWhole(bool classicMode);
    double currentDelta() const;
    StatusSpan span(StatusSpan::Role role, QString text, QString href = {}) const;
    StatusSpan spaceSpan() const;
    StatusSpan iconSpan(StatusSpan::Role role) const;

    void parseText(StatusTextSpan& result, bool classicMode);
    void takeMention(StatusTextSpan& result, const HtmlFragment::Node& anchor, bool classicMode);
    // Removes a repost marker from the end of the segment's last span and
    // tells whether there was one.
    bool takeRepostMarker();
    void parseAuthorIcons(StatusTextSpan& result) const;
    void parseTimes(StatusTextSpan& result) const;
    void parseSource(StatusTextSpan& result) const;
    void parseEmbeddedRepost(StatusTextSpan& result, bool classicMode) const;

    StatusListItem m_item;
    double m_fontSizeDelta;
    bool m_inOriginalPart = true;
    QList<StatusSpan> m_segment;
    std::optional<StatusTextSpan> m_result;
};

} // namespace tavlo
