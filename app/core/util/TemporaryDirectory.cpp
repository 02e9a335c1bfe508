/*
 * Finds the folder for short-lived files under the application's local data folder, and calls
 * makePrivateFolder only when nothing exists at that path.
 */
#include "core/util/TemporaryDirectory.h"

#include "common/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavlo {

QString TemporaryDirectory::path()
{
    QString directory = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                            .filePath(QLatin1String(kFolderName));
    if (!QFileInfo::exists(directory))
        makePrivateFolder(directory);
    return directory;
}

} // namespace tavlo
