/*
 * Works out how much of a tall photo stays visible.
 */
#include "screens/timeline/TallPhoto.h"

namespace tavlo {

std::optional<double> TallPhoto::shownShare(QSizeF imageSize, QSizeF windowSize)
{
    if (imageSize.isEmpty() || windowSize.isEmpty())
        return std::nullopt;
    // Example: a 1000×3000 photo in a 1600×900 window gives 562.5 + 10 = 572.5, so about 0.19 of
    // it shows.
    const double limit = imageSize.width() / (windowSize.width() / windowSize.height()) + kSlack;
    if (imageSize.height() <= limit)
        return std::nullopt;
    return limit / imageSize.height();
}

} // namespace tavlo
