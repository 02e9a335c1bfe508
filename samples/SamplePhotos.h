#pragma once

#include <QImage>
#include <QSize>

namespace tavlo::samples {

// A picture that shows its own proportions: a diagonal gradient with a
// frame and a circle, so a crop or a squeeze is plain to see.
QImage drawSamplePhoto(QSize size);

} // namespace tavlo::samples
