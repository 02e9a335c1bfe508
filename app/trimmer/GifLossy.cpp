/*
 * Builds the lossy maps from a palette and applies them to indexed frames. build first merges near
 * colours greedily into representatives, then marks as similar every pair of indices whose
 * representatives are equal or closer than half the threshold. apply replaces each index with its
 * representative, and with its left neighbour's index when the two are similar.
 */
#include "trimmer/GifLossy.h"

namespace tavlo {

double LossyMaps::threshold(int quality)
{
    const double loss = 100 - quality;
    // Quality 90 gives a loss of 10 and a threshold of 800. Quality 100 gives 0, under which no
    // distance falls, so nothing merges.
    return loss * loss * 8;
}

LossyMaps LossyMaps::build(const std::array<uint8_t, 256 * 3>& palette, int quality)
{
    const double limit = threshold(quality);
    const auto distance = [&](int i, int j) {
        const double red = double(palette[i * 3]) - palette[j * 3];
        const double green = double(palette[i * 3 + 1]) - palette[j * 3 + 1];
        const double blue = double(palette[i * 3 + 2]) - palette[j * 3 + 2];
        // A weighted squared distance with green counted most. For example, a difference of 10 in
        // green alone gives 400.
        return 2 * red * red + 4 * green * green + 3 * blue * blue;
    };
    LossyMaps maps;
    for (int i = 0; i < 256; ++i)
        maps.representative[i] = uint8_t(i);
    // Greedy in index order; a merged colour takes its representative's
    // place without following chains.
    for (int i = 0; i < 256; ++i) {
        if (maps.representative[i] != i)
            continue;
        for (int j = i + 1; j < 256; ++j) {
            // Only colours still unmerged are taken, so a colour merged into an earlier i is never
            // reconsidered.
            if (maps.representative[j] == j && distance(i, j) < limit)
                maps.representative[j] = uint8_t(i);
        }
    }
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const int ra = maps.representative[a];
            const int rb = maps.representative[b];
            // A pair counts as similar when the representatives are equal or closer than half the
            // merge threshold.
            maps.similar[a][b] = ra == rb || distance(ra, rb) < limit / 2;
        }
    }
    return maps;
}

void LossyMaps::apply(IndexedFrame& frame) const
{
    uint8_t previous = 0;
    for (int y = 0; y < frame.height; ++y) {
        uint8_t* row = frame.indices.data() + size_t(y) * frame.width;
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t mapped = representative[row[x]];
            // The first pixel of each row takes its own representative. Each later pixel compares
            // with the left index already written, so a run can spread across a chain of similar
            // colours.
            row[x] = x > 0 && similar[previous][mapped] ? previous : mapped;
            previous = row[x];
        }
    }
}

} // namespace tavlo
