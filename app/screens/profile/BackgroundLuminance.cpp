/*
 * Decides whether the top of an image is light. It copies the top quarter as RGBA bytes, samples
 * about a 20 by 20 grid, and compares the mean weighted luminance with one half.
 */
#include "screens/profile/BackgroundLuminance.h"

#include <algorithm>
#include <cmath>

namespace tavlo::BackgroundLuminance {

int rowsToAnalyse(int imageHeight)
{
    // Rounds to the nearest row and takes at least one: height 10 gives lround(2.5) = 3 rows, and
    // height 1 gives 0, which becomes 1.
    return std::max(1, int(std::lround(imageHeight * 0.25)));
}

LuminanceParams topQuarterOf(const QImage& image)
{
    if (image.isNull())
        return {};
    const int rows = std::min(image.height(), rowsToAnalyse(image.height()));
    // Converting to RGBA8888 puts the bytes in the R, G, B, A order that isBright indexes.
    const QImage rgba = image.copy(0, 0, image.width(), rows).convertToFormat(QImage::Format_RGBA8888);
    LuminanceParams params {.bytes = {}, .width = rgba.width(), .height = rgba.height()};
    params.bytes.reserve(qsizetype(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        params.bytes.append(
            reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    return params;
}

bool isBright(const LuminanceParams& params)
{
    // A width of 100 samples every 5th column. Anything under 40 wide samples every column.
    const int columnStep = std::max(1, params.width / 20);
    const int rowStep = std::max(1, params.height / 20);
    const auto* bytes = reinterpret_cast<const unsigned char*>(params.bytes.constData());
    // 0.299 R + 0.587 G + 0.114 B over 255, in thousandths of 255 so the
    // sum is exact and a mean of exactly one half compares as such.
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = 0; y < params.height; y += rowStep) {
        for (int x = 0; x < params.width; x += columnStep) {
            const qsizetype start = (qsizetype(y) * params.width + x) * 4;
            // Samples whose bytes would run past the buffer are skipped, so short or empty bytes
            // produce no reads.
            if (start + 2 >= params.bytes.size())
                continue;
            sum += 299 * bytes[start] + 587 * bytes[start + 1] + 114 * bytes[start + 2];
            ++count;
        }
    }
    // No samples means not bright. A mean of exactly half gives sum * 2 equal to the right side,
    // so it is not bright.
    return count > 0 && sum * 2 > count * 255 * 1000;
}

} // namespace tavlo::BackgroundLuminance
