#pragma once

#include "trimmer/NeuQuant.h"

#include <cstdint>
#include <vector>

namespace tavlo {

// The quantiser's answers for the colours met so far: a dithered picture
// meets the same colours again and again, and the index search costs far
// more than a look in this table. Direct-mapped, one per thread.
class NearestColourCache {
public:
    explicit NearestColourCache(const NeuQuant& quantiser)
        : m_quantiser(quantiser)
        , m_entries(size_t(1) << bits, 0)
    {
    }

    const NeuQuant& quantiser() const { return m_quantiser; }

    // What NeuQuant::lookup answers for this colour.
    int lookup(int red, int green, int blue)
    {
        const uint32_t colour = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
        // The colour, with a bit above it that marks the entry as filled,
        // then its index.
        const uint64_t key = uint64_t(colour | 1u << 24) << 8;
        uint64_t& entry = m_entries[(colour * 2654435761u) >> (32 - bits)];
        if ((entry & ~uint64_t(0xff)) == key)
            return int(entry & 0xff);
        const int index = m_quantiser.lookup(blue, green, red);
        entry = key | uint64_t(index);
        return index;
    }

private:
    static constexpr int bits = 14;
    const NeuQuant& m_quantiser;
    std::vector<uint64_t> m_entries;
};

} // namespace tavlo
