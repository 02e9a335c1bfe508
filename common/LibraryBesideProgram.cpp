#include "common/LibraryBesideProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace tavlo {

QFunctionPointer resolveBesideProgram(const QString& libraryName, const char* function)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList errors;
    // The installed folder first, so an older copy in a plain "lib" beside it is never taken.
    for (const QString& folder : {QStringLiteral("../" TAVLO_INSTALL_LIBDIR), QStringLiteral("../lib")}) {
        QLibrary library(programFolder.filePath(
            folder + QStringLiteral("/libTavlo") + libraryName + QStringLiteral(".so")));
        if (const QFunctionPointer resolved = library.resolve(function))
            return resolved;
        errors << library.errorString();
    }
    qWarning("The library %s could not be loaded: %s", qPrintable(libraryName),
        qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace tavlo
