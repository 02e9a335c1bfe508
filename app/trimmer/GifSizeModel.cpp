/*
 * Estimates a GIF's bytes from its frame size, quality, frame count and a compression ratio, and
 * inverts that estimate to fit a GIF under byteBudget. fitGifToBudget first tries the given size
 * at the default rate. If that is too big, keepResolution lowers the rate and only then shrinks
 * the picture at 1 frame a second; otherwise the picture shrinks at the default rate down to
 * minimumWidth, and after that the rate drops. measuredRatio and refitRatio read a ratio back from
 * a written GIF's size so that a second fit can use it.
 */
#include "trimmer/GifSizeModel.h"

#include "trimmer/GifFrameTimes.h"

#include <algorithm>
#include <cmath>

namespace tavlo::GifSizeModel {

namespace {

// Frames per second, at most the default, whose whole clip holds no more
// than the given number of frames; 0 when not even one frame a second fits.
int fpsForFrames(double frames, qint64 durationMs)
{
    // The rate counts down from the default, so the first rate found is the highest one that fits.
    for (int fps = defaultFrameRate; fps >= 1; --fps) {
        if (frameCount(fps, durationMs) <= frames)
            return fps;
    }
    return 0;
}

int clampedWidth(double width, int sourceWidth)
{
    // A source narrower than the minimum keeps its own width.
    const int low = std::min(minimumWidth, sourceWidth);
    // Taking min first keeps low no greater than sourceWidth, as std::clamp requires. For example,
    // a 100-wide source asked for 300 gets low 100 and comes out 100 wide.
    return std::clamp(int(std::floor(width)), low, sourceWidth);
}

} // namespace

double qualityFactor(int quality)
{
    // Below 100 the factor grows with the square of the loss. Quality 85 gives 1 + 225/1500 =
    // 1.15, and quality 90 gives about 1.067.
    if (quality >= 100)
        return 1.0;
    const double loss = 100 - quality;
    return 1.0 + loss * loss / 1500.0;
}

int even(double value)
{
    // Clearing the low bit after floor rounds down in both directions: 7.9 becomes 7 and then 6,
    // and -3 becomes -4.
    return int(std::floor(value)) & ~1;
}

int frameCount(int fps, qint64 durationMs)
{
    return int(GifFrameTimes::grid(0, durationMs, fps).size());
}

double estimateGifBytes(const EstimateInput& input)
{
    // Each frame costs its pixels divided by the effective pixels per byte, plus a fixed overhead.
    // For example, 400×300 at ratio 2 and quality 100 costs 60000 + 800 bytes per frame.
    const double perFrame
        = double(input.width) * input.height / (input.ratio * qualityFactor(input.quality)) + bytesPerFrame;
    return input.frameCount * perFrame + bytesPerFile;
}

GifFit fitGifToBudget(const FitInput& input)
{
    const int width = even(input.width);
    const int height = even(input.height);
    const double aspect = input.aspect;
    const double effectiveRatio = input.ratio * qualityFactor(input.quality);
    // The duration is at least 1 ms, so an empty or reversed clip still has one.
    const qint64 duration = std::max<qint64>(input.durationMs, 1);

    const int atDefault = frameCount(defaultFrameRate, duration);
    if (estimateGifBytes({width, height, input.quality, atDefault, input.ratio}) <= byteBudget)
        return {defaultFrameRate, height, width};

    // Solves the estimate for width² at this frame count. The bytes per frame left for pixels,
    // times effectiveRatio, give the area, and times aspect give width², since area = width ×
    // width / aspect. The result is zero or negative when the fixed overheads alone use up the
    // budget.
    const auto areaFor = [&](int frames) {
        return ((byteBudget - bytesPerFile) / frames - bytesPerFrame) * aspect * effectiveRatio;
    };

    if (input.keepResolution) {
        const double perFrame = width * double(height) / effectiveRatio + bytesPerFrame;
        // Counts how many full-size frames fit; fpsForFrames then picks the highest rate whose
        // clip stays within that count.
        const double frames = std::floor((byteBudget - bytesPerFile) / perFrame);
        if (const int fps = fpsForFrames(frames, duration); fps >= 1)
            return {fps, height, width};
        // Not even 1 frame a second fits at full size, so the picture shrinks for a 1 fps clip,
        // kept between the minimum width and the source width.
        const double area = areaFor(frameCount(1, duration));
        if (area > 0) {
            const int fitted = even(clampedWidth(std::sqrt(area), width));
            return {1, even(fitted / aspect), fitted};
        }
        const int narrowest = even(std::min(minimumWidth, width));
        return {1, even(narrowest / aspect), narrowest};
    }

    const double area = areaFor(atDefault);
    if (area > 0) {
        const int fitted = even(std::sqrt(area));
        if (fitted >= minimumWidth)
            return {defaultFrameRate, even(fitted / aspect), fitted};
    }
    // The fitted picture would be narrower than minimumWidth, so the width stays at the minimum
    // and the rate drops instead.
    const int narrowHeight = even(minimumWidth / aspect);
    const double perFrame = minimumWidth * double(narrowHeight) / effectiveRatio + bytesPerFrame;
    const double frames = std::floor((byteBudget - bytesPerFile) / perFrame);
    // The rate is at least 1, even when the budget holds fewer frames, so such a GIF is estimated
    // over the budget.
    return {std::max(1, fpsForFrames(frames, duration)), narrowHeight, minimumWidth};
}

TargetSize targetSize(int side, double aspect)
{
    // Since width² / aspect = side², width = side × √aspect. For example, side 400 and aspect 16/9
    // give about 533.3, so 532, and height 532 / 1.778 ≈ 299.2, so 298.
    const int width = even(std::sqrt(double(side) * side * aspect));
    return {width, even(width / aspect)};
}

double measuredRatio(qint64 bytes, int width, int height, int quality, int frames)
{
    // When the overheads alone account for all the bytes or more, no ratio can be read back and
    // fallbackRatio is used.
    const double perFrame = (double(bytes) - bytesPerFile) / std::max(frames, 1) - bytesPerFrame;
    if (perFrame <= 0)
        return fallbackRatio;
    return width * double(height) / (perFrame * qualityFactor(quality));
}

double refitRatio(qint64 bytes, int width, int height, int quality, int frames)
{
    const double ratio = measuredRatio(bytes, width, height, quality, frames);
    // For example, a GIF 10% over the budget has its ratio divided by 1.1, so the next fit aims
    // about 10% smaller.
    return bytes > byteBudget ? ratio * byteBudget / double(bytes) : ratio;
}

} // namespace tavlo::GifSizeModel
