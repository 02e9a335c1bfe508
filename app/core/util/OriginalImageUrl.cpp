/*
 * Strips the "@" size options from the last path segment of a photo link, keeping its scheme, host
 * and query.
 */
#include "core/util/OriginalImageUrl.h"

#include <QStringList>
#include <QUrl>

namespace tavlo {

QString originalImageUrl(const QString& photoUrl)
{
    QUrl url(photoUrl, QUrl::StrictMode);
    const QString path = url.path(QUrl::FullyEncoded);
    if (!url.isValid() || path.isEmpty())
        return photoUrl;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString lastSegment = path.mid(slash + 1);
    const QStringList parts = lastSegment.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts.first().isEmpty())
        return photoUrl;
    url.setPath(path.left(slash + 1) + parts.first(), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tavlo
