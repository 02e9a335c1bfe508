/*
 * Builds the shared folder's path and the names of its feed files from the constants in the
 * header.
 */
#include "common/WidgetFolder.h"

#include <QCryptographicHash>

namespace tavlo::widgetFolder {

QString path(const QString& containerPath)
{
    return containerPath + u'/' + QLatin1String(kFolderName);
}

QString feedFileName(const QString& sourceKey)
{
    // Hashing gives every source key a fixed-length name of hex digits, whatever characters the
    // key holds, such as its "|" separators.
    const QByteArray digest = QCryptographicHash::hash(sourceKey.toUtf8(), QCryptographicHash::Sha256);
    return QLatin1String(kFeedFilePrefix) + QString::fromLatin1(digest.toHex())
        + QLatin1String(kFeedFileSuffix);
}

// Only the prefix is tested, so any name beginning with "feed-" counts, whatever its ending.
bool isFeedFileName(const QString& name)
{
    return name.startsWith(QLatin1String(kFeedFilePrefix));
}

} // namespace tavlo::widgetFolder
