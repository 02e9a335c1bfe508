#include "core/util/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tavlo {

QString TemporaryDirectory::path()
{
    QString directory
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("tmp");
    if (!QFileInfo::exists(directory)) {
        QDir().mkpath(directory);
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return directory;
}

} // namespace tavlo
