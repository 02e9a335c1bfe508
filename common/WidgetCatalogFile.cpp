/*
 * Finds and reads the catalog file in the container's widget folder. catalogDirectoryURL locates
 * the folder, readCatalog opens catalog.json and parses it through Catalog::fromJson, and
 * loadCatalog falls back to defaultCatalog, reading the file again on each call.
 */
#include "common/WidgetCatalogFile.h"

#include "common/ContainerPath.h"
#include "common/WidgetFolder.h"

#include <QDir>
#include <QFile>

namespace tavlo {

std::optional<QUrl> catalogDirectoryURL()
{
    const QString container = containerPath();
    if (container.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(widgetFolder::path(container));
}

std::optional<Catalog> readCatalog()
{
    const std::optional<QUrl> folder = catalogDirectoryURL();
    if (!folder)
        return std::nullopt;
    QFile file(QDir(folder->toLocalFile()).filePath(QLatin1String(widgetFolder::kCatalogFile)));
    // A missing or unreadable file gives none, the same as a malformed one.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Catalog::fromJson(file.readAll());
}

Catalog loadCatalog()
{
    return readCatalog().value_or(defaultCatalog());
}

} // namespace tavlo
