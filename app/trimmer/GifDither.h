#pragma once

#include "trimmer/IndexedFrame.h"

#include <QImage>

namespace tavlo {

class NeuQuant;
class NearestColourCache;

// Floyd-Steinberg error diffusion onto the quantiser's palette, in raster
// order (not serpentine), with the errors kept as floats.
IndexedFrame ditherFloydSteinberg(const QImage& image, const NeuQuant& quantiser);
// The same, with the answers of earlier frames at hand.
IndexedFrame ditherFloydSteinberg(const QImage& image, NearestColourCache& nearest);

} // namespace tavlo
