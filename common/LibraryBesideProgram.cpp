#include "common/LibraryBesideProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tavlo {

QFunctionPointer resolveBesideProgram(const QString& libraryName, const char* function)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString lastError;
    for (const QString& folder : {QStringLiteral("../lib"), QStringLiteral("../" TAVLO_INSTALL_LIBDIR)}) {
        QLibrary library(programFolder.filePath(
            folder + QStringLiteral("/libTavlo") + libraryName + QStringLiteral(".so")));
        if (const QFunctionPointer resolved = library.resolve(function))
            return resolved;
        lastError = library.errorString();
    }
    qWarning("The library %s could not be loaded: %s", qPrintable(libraryName), qPrintable(lastError));
    return nullptr;
}

} // namespace tavlo
