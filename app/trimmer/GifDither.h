#pragma once

#include "trimmer/IndexedFrame.h"

#include <QImage>

namespace tavlo {

class NeuQuant;

// Floyd-Steinberg error diffusion onto the quantiser's palette, in raster
// order (not serpentine), with the errors kept as floats.
IndexedFrame ditherFloydSteinberg(const QImage& image, const NeuQuant& quantiser);

} // namespace tavlo
