#pragma once

#include <QList>
#include <QtGlobal>

namespace tavlo {

// When a GIF's frames are taken and how long each one shows.
namespace GifFrameTimes {

// Extraction refuses higher rates.
inline constexpr int maximumFps = 30;

// Throws the pipeline's failure for a rate above 30 (or below 1).
void checkFps(int fps);

// round(start + i * 1000 / fps) for i = 0, 1, ... while it is at most end,
// so both ends are taken when they fall on the grid. Checks the rate first.
QList<qint64> grid(qint64 startMs, qint64 endMs, int fps);

// Each frame's delay in hundredths of a second: differences of the rounded
// cumulative times (so the total length stays exact), the last frame one
// frame period; each within 1..65535.
QList<int> delays(const QList<qint64>& timesMs, int fps);

} // namespace GifFrameTimes

} // namespace tavlo
