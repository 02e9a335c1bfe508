/*
 * Looks up tavloConvertToPNG in the ImageConverter library beside the program once, on the first
 * call. If the lookup fails, convert stays null and every call returns false.
 */
#include "ImageConverterLibrary.h"

#include "common/LibraryBesideProgram.h"

namespace tavlo {

bool ImageConverterLibrary::convertToPNG(const QString& inputPath, const QString& outputPath)
{
    using ConvertToPNG = bool (*)(const QString&, const QString&);
    static const auto convert = reinterpret_cast<ConvertToPNG>(
        resolveBesideProgram(QStringLiteral("ImageConverter"), "tavloConvertToPNG"));
    return convert && convert(inputPath, outputPath);
}

} // namespace tavlo
