/*
 * Locates the folder shared by Tavlo and its widget, either from an environment override or from
 * the XDG data home, and creates it privately on demand.
 */
#include "common/ContainerPath.h"

#include "common/PrivateFolder.h"
#include "common/TavloNames.h"

#include <QDir>
#include <QStandardPaths>

namespace tavlo {

QString containerPath()
{
    const QString overridden = qEnvironmentVariable(names::kContainerDirEnv);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    // GenericDataLocation is $XDG_DATA_HOME, whatever the application name is.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(dataHome + "/" + names::kOrganization + "/" + names::kApplicationGroup);
}

QString ensureContainerPath()
{
    // The path is computed afresh on every call; an empty result tells callers that the folder
    // could not be made.
    QString path = containerPath();
    if (!makePrivateFolder(path))
        return {};
    return path;
}

} // namespace tavlo
