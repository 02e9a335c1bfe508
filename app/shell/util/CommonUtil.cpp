/*
 * Sorts dropped file paths into photos and videos by their lowercase extension, and strips the
 * size suffix from resized photo links.
 */
#include "shell/util/CommonUtil.h"

#include <QSet>
#include <QUrl>

namespace tavlo {

namespace {

QString lowerExtension(const QString& path)
{
    // No dot gives an empty extension, which matches neither set; "Clip.MOV" gives "mov".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

} // namespace

QList<DroppedMedia> CommonUtil::classifyDroppedMedia(const QStringList& paths)
{
    static const QSet<QString> imageExtensions = {
        "jpg",
        "jpeg",
        "png",
        "gif",
        "heic",
        "heif",
        "webp",
        "bmp",
        "tif",
        "tiff",
        "arw",
        "cr2",
        "cr3",
        "nef",
        "dng",
        "raf",
        "orf",
        "rw2",
    };
    static const QSet<QString> videoExtensions = {
        "avi",
        "flv",
        "mkv",
        "mov",
        "mp4",
        "m4v",
        "mpeg",
        "webm",
        "wmv",
    };
    QList<DroppedMedia> media;
    for (const QString& path : paths) {
        const QString extension = lowerExtension(path);
        if (imageExtensions.contains(extension))
            media.append({path, DroppedMedia::Kind::Image});
        else if (videoExtensions.contains(extension))
            media.append({path, DroppedMedia::Kind::Video});
    }
    return media;
}

QString CommonUtil::originalImageUrl(const QString& photoUrl)
{
    QUrl url(photoUrl, QUrl::StrictMode);
    const QString path = url.path(QUrl::FullyEncoded);
    // A link that does not parse strictly or has no path comes back as given.
    if (!url.isValid() || path.isEmpty())
        return photoUrl;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString lastSegment = path.mid(slash + 1);
    const QStringList parts = lastSegment.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts.first().isEmpty())
        return photoUrl;
    // Only the path changes, so scheme, host, query and fragment are kept; the path stays in its
    // encoded form.
    url.setPath(path.left(slash + 1) + parts.first(), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace tavlo
