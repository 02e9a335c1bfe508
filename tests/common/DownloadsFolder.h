#pragma once

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace tavlo::test {

// Points the user's Downloads folder (as the XDG user directories name it)
// at "<home>/Downloads", with the configuration in "<home>/config"; true when
// QStandardPaths then finds it there.
inline bool useDownloadsIn(const QString& home)
{
    const QString config = QDir(home).filePath("config");
    QDir().mkpath(config);
    QFile dirs(config + "/user-dirs.dirs");
    if (!dirs.open(QIODevice::WriteOnly))
        return false;
    dirs.write("XDG_DOWNLOAD_DIR=\"" + QDir(home).filePath("Downloads").toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
        == QDir(home).filePath("Downloads");
}

} // namespace tavlo::test
