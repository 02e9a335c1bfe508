#include "ImageConverterLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace tavlo {

namespace {

using ConvertToPNG = bool (*)(const QString&, const QString&);

// Beside the program: "lib" in the build tree, the installed library folder
// once installed.
ConvertToPNG loadConverter()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder : {QStringLiteral("../lib"), QStringLiteral("../" TAVLO_INSTALL_LIBDIR)}) {
        QLibrary library(programFolder.filePath(folder + QStringLiteral("/libTavloImageConverter.so")));
        if (const auto convert = reinterpret_cast<ConvertToPNG>(library.resolve("tavloConvertToPNG")))
            return convert;
    }
    qWarning("The image converter library could not be loaded");
    return nullptr;
}

} // namespace

bool ImageConverterLibrary::convertToPNG(const QString& inputPath, const QString& outputPath)
{
    static QMutex mutex;
    static ConvertToPNG convert = nullptr;
    {
        QMutexLocker lock(&mutex);
        if (!convert)
            convert = loadConverter();
    }
    return convert && convert(inputPath, outputPath);
}

} // namespace tavlo
