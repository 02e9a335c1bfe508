#pragma once

#include <cstdint>
#include <vector>

namespace tavlo {

// One frame as palette indices, row by row.
struct IndexedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
};

} // namespace tavlo
