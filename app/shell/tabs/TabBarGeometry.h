#pragma once

#include <QPointF>
#include <QSizeF>

namespace tavlo::tabbar {

// The height the bar covers at the bottom of its window: the room kept for
// floating alternatives (a row of 52 each), the 56-high capsule and the
// minimum inset of 30 under it.
double barHeight(int maxAlternatives);

// The thumb's horizontal alignment: -1 at the centre of the first slot, +1 at
// the centre of the last (0 for a bar of one slot).
double computeXAlignmentForTab(int slot, int count);

// Inside 0..1 a drag follows the finger; past either end it moves at 40 % of
// the finger's travel and never more than 0.3 beyond the end.
double applyRubberBandResistance(double fraction);

// The alignment under a touch at localX of a bar barWidth wide: the centre of
// the first slot is -1, of the last +1, resisted past the ends.
double alignmentFromPosition(double localX, double barWidth, int count);

// The slot a thumb released at alignment x falls into.
int slotAtAlignment(double x, int count);

// The jelly deformation of the thumb moving at velocity (alignment units per
// second): squeezed along the motion and widened across it, about its centre.
// At rest the identity (1, 1).
QSizeF buildJellyTransform(QPointF velocity);

} // namespace tavlo::tabbar
