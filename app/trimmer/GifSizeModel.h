#pragma once

#include <QtGlobal>

namespace tavlo {

// The size model that picks a GIF's frame size and rate before any frame is
// encoded: a three-frame probe gives the clip's compression ratio, and the
// estimate below turns size, quality and frame count into bytes.
namespace GifSizeModel {

// The upload budget: 2.7 MiB, held as a real number.
inline constexpr double byteBudget = 2.7 * 1024 * 1024;
inline constexpr double bytesPerFrame = 800;
inline constexpr double bytesPerFile = 800;
inline constexpr int defaultFrameRate = 10;
inline constexpr int minimumWidth = 120;
// Pixels per byte when no sample frame could be measured.
inline constexpr double fallbackRatio = 2.0;

// How much lossy colour merging shrinks the output: 1 at quality 100.
double qualityFactor(int quality);

// Rounds down to an even number.
int even(double value);

// Frames the extraction yields for a clip of this length at this rate: both
// ends of the range are taken when they fall on the grid.
int frameCount(int fps, qint64 durationMs);

struct EstimateInput {
    int width = 0;
    int height = 0;
    int quality = 100;
    int frameCount = 0;
    // Pixels per byte at quality 100.
    double ratio = fallbackRatio;
};

double estimateGifBytes(const EstimateInput& input);

struct FitInput {
    int width = 0;
    int height = 0;
    // width / height
    double aspect = 1.0;
    double ratio = fallbackRatio;
    qint64 durationMs = 0;
    int quality = 100;
    // Sharper keeps the picture and lowers the frame rate first; Smoother
    // keeps 10 frames a second and shrinks the picture.
    bool keepResolution = false;
};

struct GifFit {
    int fps = defaultFrameRate;
    int height = 0;
    int width = 0;
    bool operator==(const GifFit&) const = default;
};

GifFit fitGifToBudget(const FitInput& input);

// The frame of about side² pixels in the video's shape (width and height even).
struct TargetSize {
    int width = 0;
    int height = 0;
};
TargetSize targetSize(int side, double aspect);

// The ratio a written GIF shows, read back through the estimate.
double measuredRatio(qint64 bytes, int width, int height, int quality, int frames);

// The ratio to fit again with after a GIF came out over the budget: the one
// it showed, lowered by as much as the GIF overshot, since a smaller picture
// compresses a little worse again and a fit to the measured ratio alone lands
// just over the budget once more.
double refitRatio(qint64 bytes, int width, int height, int quality, int frames);

} // namespace GifSizeModel

} // namespace tavlo
