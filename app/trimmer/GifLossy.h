#pragma once

#include "trimmer/IndexedFrame.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace tavlo {

// Lossy colour merging: palette colours closer than a threshold share one
// representative, and a pixel repeats its left neighbour's index when the
// two are similar, which makes longer runs for the GIF's LZW compression.
struct LossyMaps {
    std::array<uint8_t, 256> representative {};
    std::array<std::bitset<256>, 256> similar {};

    // Only below quality 100; the palette holds red, green, blue triples.
    static LossyMaps build(const std::array<uint8_t, 256 * 3>& palette, int quality);
    // (100 - quality)² × 8
    static double threshold(int quality);

    void apply(IndexedFrame& frame) const;
};

} // namespace tavlo
