/*
 * Holds the timing rules of GIF frames: the allowed rate, the millisecond grid of capture times,
 * and the conversion of capture times into per-frame delays in hundredths of a second.
 */
#include "trimmer/GifFrameTimes.h"

#include "trimmer/GifFailure.h"

#include <algorithm>
#include <cmath>

namespace tavlo::GifFrameTimes {

void checkFps(int fps)
{
    if (fps > maximumFps)
        throw GifFailure(QStringLiteral("GIF FPS cannot be greater than 30."));
    if (fps < 1)
        throw GifFailure(QStringLiteral("GIF FPS must be at least 1."));
}

QList<qint64> grid(qint64 startMs, qint64 endMs, int fps)
{
    checkFps(fps);
    QList<qint64> times;
    for (qint64 i = 0;; ++i) {
        // Each time is computed from the start rather than by adding a rounded step, so rounding
        // never drifts. For start 0, end 100 and 30 fps the grid is 0, 33, 67, 100.
        const qint64 t = std::llround(double(startMs) + double(i) * 1000.0 / fps);
        if (t > endMs)
            break;
        times.append(t);
    }
    return times;
}

QList<int> delays(const QList<qint64>& timesMs, int fps)
{
    QList<int> result;
    result.reserve(timesMs.size());
    // Times 0, 33, 67, 100 become 0, 3, 7, 10 hundredths, so the delays are 3, 4 and 3, and the
    // last is 1000/30/10 ≈ 3.
    const auto hundredths = [&](qsizetype i) { return std::llround((timesMs[i] - timesMs[0]) / 10.0); };
    for (qsizetype i = 0; i < timesMs.size(); ++i) {
        const qint64 delay = i + 1 < timesMs.size() ? hundredths(i + 1) - hundredths(i)
                                                    : std::llround(1000.0 / std::max(fps, 1) / 10.0);
        // Equal times give a delay of 0, which becomes 1. 65535 is the largest value a 16-bit
        // delay field holds.
        result.append(int(std::clamp<qint64>(delay, 1, 65535)));
    }
    return result;
}

} // namespace tavlo::GifFrameTimes
