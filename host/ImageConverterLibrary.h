#pragma once

#include <QString>

namespace tavlo {

// The image converter library (converter/), loaded on the first conversion:
// its codec libraries are large and most runs never convert an image.
class ImageConverterLibrary {
public:
    ImageConverterLibrary() = delete;

    // Converts the image at inputPath to a PNG at outputPath (see
    // converter/PngConverter.h); false when it cannot, or when the library
    // cannot be loaded. Safe to call from any thread.
    static bool convertToPNG(const QString& inputPath, const QString& outputPath);
};

} // namespace tavlo
