#pragma once

#include <QSizeF>

#include <optional>

namespace tavlo {

// A photo drawn at its own proportions is cut off, with a way to show the
// rest, when it stands taller than a window-shaped frame of its width.
struct TallPhoto {
    static constexpr double kSlack = 10;

    // The share of the photo's height left showing, or nothing when it is
    // shown whole. Measured in the photo's own pixels; a photo exactly as tall
    // as the limit is shown whole.
    static std::optional<double> shownShare(QSizeF imageSize, QSizeF windowSize);
};

} // namespace tavlo
