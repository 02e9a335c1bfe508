#include "core/util/CompositeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavlo {

int CompositeLayout::totalHeight() const
{
    return std::accumulate(heights.cbegin(), heights.cend(), 0);
}

CompositeLayout CompositeLayout::fit(const QList<QSize>& sizes, QSize maxSize)
{
    const int maxHeight = maxSize.height();
    double heightPerWidth = 0;
    // Wide panoramas would otherwise make a canvas of gigabytes.
    int narrowest = maxSize.width();
    for (const QSize& size : sizes) {
        heightPerWidth += double(size.height()) / size.width();
        narrowest = std::min(narrowest, size.width());
    }
    CompositeLayout layout;
    layout.width = std::max(1, int(std::min(std::floor(maxHeight / heightPerWidth), double(narrowest))));
    const auto layOut = [&sizes, &layout] {
        layout.heights.clear();
        for (const QSize& size : sizes)
            layout.heights.append(
                std::max(1, int(std::lround(double(size.height()) * layout.width / size.width()))));
    };
    layOut();
    // Rounding every height up by up to half a pixel can overshoot the limit.
    while (layout.totalHeight() > maxHeight && layout.width > 1) {
        --layout.width;
        layOut();
    }
    // Only photos far taller than the limit at one pixel wide are left: squeeze them.
    if (layout.totalHeight() > maxHeight) {
        const double squeeze = double(maxHeight) / layout.totalHeight();
        for (int& height : layout.heights)
            height = std::max(1, int(std::floor(height * squeeze)));
    }
    return layout;
}

} // namespace tavlo
