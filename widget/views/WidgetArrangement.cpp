/*
 * Lists the ways a widget family can be filled, fullest first, measures each as the header plus
 * its cells, and picks the first that fits the available height. chooseArrangement calls the other
 * three in that order, and the candidate order is what makes the first fit the fullest.
 */
#include "WidgetArrangement.h"

#include <algorithm>

namespace tavlo {

namespace {

constexpr qreal kSpacing = 8;
constexpr int kSmallMostLines = 8;
constexpr int kSmallFewestLines = 2;
constexpr int kMostRows = 9;
constexpr int kMostCells = 14;

// Cells from..to-1 stacked, 8 apart; 0 for none.
qreal columnHeight(const QList<qreal>& cells, int from, int to)
{
    // Spacing goes only between cells, and indexes past the measured list are skipped: cells 40
    // and 50 give 40 + 8 + 50 = 98.
    qreal height = 0;
    for (int i = from; i < to && i < cells.size(); ++i)
        height += (i > from ? kSpacing : 0) + cells[i];
    return height;
}

} // namespace

QList<WidgetArrangement> candidateArrangements(WidgetFamily family, int statusCount)
{
    QList<WidgetArrangement> candidates;
    // With no candidates, firstFitting gives -1 and chooseArrangement returns a default
    // arrangement.
    if (statusCount <= 0)
        return candidates;
    switch (family) {
    case WidgetFamily::Small:
        for (int lines = kSmallMostLines; lines >= kSmallFewestLines; --lines)
            candidates.append({lines, 1, 0});
        break;
    case WidgetFamily::ExtraLarge:
        for (int k = kMostRows; k >= 1; --k) {
            // Rows are capped at half the statuses, rounded up. For 5 statuses, k from 9 down to 3
            // each give 3 rows of 5 cells, then 2 rows of 4, then 1 row of 2, so equal candidates
            // repeat.
            const int rows = std::min(k, (statusCount + 1) / 2);
            candidates.append({2, std::min(statusCount, 2 * rows), rows});
        }
        break;
    case WidgetFamily::Medium:
    case WidgetFamily::Large:
    case WidgetFamily::ExtraLargePortrait:
        for (int k = kMostCells; k >= 1; --k)
            candidates.append({2, std::min(k, statusCount), 0});
        break;
    }
    return candidates;
}

qreal arrangementHeight(
    WidgetFamily family, const WidgetArrangement& arrangement, const MeasuredHeights& heights)
{
    qreal body = 0;
    if (family == WidgetFamily::Small) {
        // The 8-line candidate reads smallCells[0] and the 2-line one reads smallCells[6]; an
        // index outside the list counts as 0.
        const qsizetype line = kSmallMostLines - arrangement.textLimit;
        body = line >= 0 && line < heights.smallCells.size() ? heights.smallCells[line] : 0;
    } else if (family == WidgetFamily::ExtraLarge) {
        // The left column holds cells 0 to rows-1 and the right one the rest; the taller column
        // sets the height.
        body = std::max(columnHeight(heights.cells, 0, arrangement.rows),
            columnHeight(heights.cells, arrangement.rows, arrangement.statuses));
    } else {
        body = columnHeight(heights.cells, 0, arrangement.statuses);
    }
    return heights.header + kSpacing + body;
}

qsizetype firstFitting(const QList<qreal>& heights, qreal available)
{
    const auto fits
        = std::find_if(heights.cbegin(), heights.cend(), [available](qreal h) { return h <= available; });
    return fits != heights.cend() ? fits - heights.cbegin() : heights.size() - 1;
}

WidgetArrangement chooseArrangement(
    WidgetFamily family, int statusCount, const MeasuredHeights& heights, qreal available)
{
    const QList<WidgetArrangement> candidates = candidateArrangements(family, statusCount);
    QList<qreal> candidateHeights;
    for (const WidgetArrangement& candidate : candidates)
        candidateHeights.append(arrangementHeight(family, candidate, heights));
    const qsizetype chosen = firstFitting(candidateHeights, available);
    return chosen >= 0 ? candidates[chosen] : WidgetArrangement {};
}

} // namespace tavlo
