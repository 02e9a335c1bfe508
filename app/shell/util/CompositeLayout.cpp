#include "shell/util/CompositeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavlo {

int CompositeLayout::totalHeight() const
{
    return std::accumulate(heights.cbegin(), heights.cend(), 0);
}

CompositeLayout CompositeLayout::fit(const QList<QSize>& sizes, int maxHeight)
{
    double heightPerWidth = 0;
    int narrowest = sizes.isEmpty() ? 0 : sizes.first().width();
    for (const QSize& size : sizes) {
        heightPerWidth += double(size.height()) / size.width();
        narrowest = std::min(narrowest, size.width());
    }
    CompositeLayout layout;
    layout.width = std::max(1, std::min(int(std::floor(maxHeight / heightPerWidth)), narrowest));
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
