#include "ImageConverterLibrary.h"

#include "common/LibraryBesideProgram.h"

#include <QMutex>

namespace tavlo {

namespace {
using ConvertToPNG = bool (*)(const QString&, const QString&);
}

bool ImageConverterLibrary::convertToPNG(const QString& inputPath, const QString& outputPath)
{
    static QMutex mutex;
    static ConvertToPNG convert = nullptr;
    {
        QMutexLocker lock(&mutex);
        if (!convert)
            convert = reinterpret_cast<ConvertToPNG>(
                resolveBesideProgram(QStringLiteral("ImageConverter"), "tavloConvertToPNG"));
    }
    return convert && convert(inputPath, outputPath);
}

} // namespace tavlo
