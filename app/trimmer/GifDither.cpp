/*
 * Maps an image to palette indices by Floyd–Steinberg error diffusion, passing each pixel's
 * rounding error on to the neighbours not yet visited. The overload that takes a quantiser builds
 * a fresh cache. The other reuses the caller's cache, so successive frames share lookups. Only two
 * float rows are kept, the current row and the next, and they are swapped after each row.
 */
#include "trimmer/GifDither.h"

#include "trimmer/NearestColourCache.h"

#include <algorithm>

namespace tavlo {

namespace {

// lround, for the range a dithered channel can reach: halves away from zero,
// and anything below zero clamps to 0 either way.
int roundedChannel(float value)
{
    // int() truncates toward zero, so adding 0.5 rounds halves up for values of -0.5 and above
    // (127.5 → 128). Anything lower ends at or below 0 and clamps to 0, and anything above 254.5
    // clamps to 255.
    return std::clamp(int(double(value) + 0.5), 0, 255);
}

} // namespace

IndexedFrame ditherFloydSteinberg(const QImage& source, const NeuQuant& quantiser)
{
    NearestColourCache nearest(quantiser);
    return ditherFloydSteinberg(source, nearest);
}

IndexedFrame ditherFloydSteinberg(const QImage& source, NearestColourCache& nearest)
{
    // RGB888 scanlines hold three bytes per pixel in red, green, blue order, which load copies
    // straight into the float rows.
    const QImage image
        = source.format() == QImage::Format_RGB888 ? source : source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width();
    const int height = image.height();
    IndexedFrame frame {width, height, std::vector<uint8_t>(size_t(width) * height)};
    // Two rows of running colour (this one and the next), three floats a pixel.
    std::vector<float> current(size_t(width) * 3);
    std::vector<float> next(size_t(width) * 3);
    const auto load = [&](std::vector<float>& row, int y) {
        const uchar* line = image.constScanLine(y);
        for (int i = 0; i < width * 3; ++i)
            row[i] = line[i];
    };
    if (height > 0)
        load(current, 0);
    const auto& palette = nearest.quantiser().colorMap();
    for (int y = 0; y < height; ++y) {
        const bool hasNext = y + 1 < height;
        if (hasNext)
            load(next, y + 1);
        for (int x = 0; x < width; ++x) {
            float* pixel = &current[size_t(x) * 3];
            const int red = roundedChannel(pixel[0]);
            const int green = roundedChannel(pixel[1]);
            const int blue = roundedChannel(pixel[2]);
            const int index = nearest.lookup(red, green, blue);
            frame.indices[size_t(y) * width + x] = uint8_t(index);
            // The error comes from the clamped channel, not the running float, so error pushed
            // beyond 0..255 is dropped. A running red of 300 becomes 255, and against a palette
            // red of 250 it passes on only 5.
            const float error[3] = {float(red - palette[index * 3]), float(green - palette[index * 3 + 1]),
                float(blue - palette[index * 3 + 2])};
            if (error[0] == 0 && error[1] == 0 && error[2] == 0)
                continue;
            // The weights are 7/16 to the right, 3/16 below-left, 5/16 below and 1/16 below-right.
            // Shares that would fall outside the image are lost, not redistributed.
            for (int c = 0; c < 3; ++c) {
                if (x + 1 < width)
                    current[size_t(x + 1) * 3 + c] += error[c] * 7.0f / 16.0f;
                if (!hasNext)
                    continue;
                if (x > 0)
                    next[size_t(x - 1) * 3 + c] += error[c] * 3.0f / 16.0f;
                next[size_t(x) * 3 + c] += error[c] * 5.0f / 16.0f;
                if (x + 1 < width)
                    next[size_t(x + 1) * 3 + c] += error[c] * 1.0f / 16.0f;
            }
        }
        // After the swap, next holds the finished row. load overwrites it before it is read again,
        // and on the last row nothing reads it at all.
        std::swap(current, next);
    }
    return frame;
}

} // namespace tavlo
