#pragma once

#include <QDir>
#include <QString>

namespace tavlo {

// Points the data, configuration and cache folders and the application-group
// container into a folder of the benchmark's own, before the application
// object is made.
inline void usePrivateHome(const QString& home)
{
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QDir(home).filePath(QLatin1String(variable)).toLocal8Bit());
    qputenv("TAVLO_CONTAINER_DIR", QDir(home).filePath(QStringLiteral("container")).toLocal8Bit());
}

} // namespace tavlo
