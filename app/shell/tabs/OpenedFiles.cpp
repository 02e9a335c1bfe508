#include "shell/tabs/OpenedFiles.h"

#include <QDir>
#include <QFileInfo>

namespace tavlo {

OpenedFiles OpenedFiles::check(const QStringList& paths)
{
    OpenedFiles files;
    for (const QString& path : paths) {
        const QString normalised = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        // isFile follows links, so a link counts as what it points at.
        const QFileInfo file(normalised);
        if (file.isFile() && file.isReadable())
            files.usable.append(normalised);
        else
            files.refused.append(normalised);
    }
    return files;
}

} // namespace tavlo
