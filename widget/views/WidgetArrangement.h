#pragma once

#include "BrowseProvider.h"

#include <QList>

namespace tavlo {

// One way to fill a widget: which statuses, in how many lines or rows.
struct WidgetArrangement {
    // Lines of status text per cell: 8 down to 2 in the small family, else 2.
    int textLimit = 2;
    // Cells shown, counted over both columns in the extra large family.
    int statuses = 0;
    // Cells per column in the extra large family; 0 elsewhere.
    int rows = 0;

    bool operator==(const WidgetArrangement&) const = default;
};

// The heights an arrangement is made of, as the view measured them.
struct MeasuredHeights {
    qreal header = 0;
    // Small family: the first status's cell at 8, 7, …, 2 lines, in that order.
    QList<qreal> smallCells;
    // Other families: each status's cell, in feed order.
    QList<qreal> cells;
};

// The arrangements a family tries, fullest first: the small family 8 to 2
// lines of one status; the extra large one 9 to 1 rows of two columns; the
// others 14 to 1 cells. None for a widget without statuses.
QList<WidgetArrangement> candidateArrangements(WidgetFamily family, int statusCount);

// The height of the stack the arrangement makes: the header, then the cells
// (in two columns side by side for the extra large family), 8 apart.
qreal arrangementHeight(
    WidgetFamily family, const WidgetArrangement& arrangement, const MeasuredHeights& heights);

// The first height that fits in available, else the last (sparest) one; -1
// for no candidates.
qsizetype firstFitting(const QList<qreal>& heights, qreal available);

// The arrangement the view shows: the fullest candidate that fits.
WidgetArrangement chooseArrangement(
    WidgetFamily family, int statusCount, const MeasuredHeights& heights, qreal available);

} // namespace tavlo
