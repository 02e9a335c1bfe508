#pragma once

#include <QByteArray>
#include <QImage>

namespace tavlo {

// The pixels the brightness of a profile's background is read from: RGBA,
// four bytes a pixel, width pixels a row, height rows.
struct LuminanceParams {
    QByteArray bytes;
    int width = 0;
    int height = 0;
};

// Whether the top of a background picture is bright enough to want dark
// icons over it. Runs on a worker: it reads every pixel it samples.
namespace BackgroundLuminance {

// The rows read: the top quarter of the picture, at least one.
int rowsToAnalyse(int imageHeight);
// The top quarter of the picture as RGBA bytes; no bytes for a null image.
LuminanceParams topQuarterOf(const QImage& image);
// Samples about 20 by 20 pixels evenly; bright when their mean luminance is
// above one half (exactly one half reads dark), and never without a sample.
bool isBright(const LuminanceParams& params);

} // namespace BackgroundLuminance
} // namespace tavlo
