#include "common/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlo {

namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

bool makePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // QDir::mkpath would create the missing parents with the umask's mode
    // (0755), so each level is made here instead.
    QStringList missing;
    for (QString level = absolute; !QFileInfo::exists(level); level = QFileInfo(level).path())
        missing.prepend(level);
    for (const QString& level : missing) {
        if (!QDir().mkdir(level, kOwnerOnly) && !QFileInfo(level).isDir())
            return false;
    }
    return QFileInfo(absolute).isDir() && QFile::setPermissions(absolute, kOwnerOnly);
}

} // namespace tavlo
