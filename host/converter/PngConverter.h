#pragma once

#include <QString>

namespace tavlo {

// Reads any image that Qt's readers, libheif or LibRaw understand, applies its
// stored orientation, and writes it as an 8-bit RGBA PNG in sRGB. Returns false,
// leaving outputPath untouched, when the input cannot be read or the PNG cannot
// be written. Safe to call from any thread.
bool convertToPNG(const QString& inputPath, const QString& outputPath);

} // namespace tavlo

// convertToPNG for a program that loads this library when it first needs it.
extern "C" bool tavloConvertToPNG(const QString& inputPath, const QString& outputPath);
