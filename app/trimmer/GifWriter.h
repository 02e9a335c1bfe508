#pragma once

#include "trimmer/IndexedFrame.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>

namespace tavlo {

// Writes an animated GIF into memory with giflib: one global colour table,
// a delay for each frame and the loop extension (loop forever).
class GifWriter {
public:
    // Throws GifFailure when giflib refuses to begin.
    GifWriter(int width, int height, const std::array<uint8_t, 256 * 3>& palette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // delay in hundredths of a second. Throws GifFailure when giflib fails.
    void addFrame(const IndexedFrame& frame, int delay);
    // The whole file; the writer takes no more frames.
    QByteArray finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tavlo
