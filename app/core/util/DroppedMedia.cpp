/*
 * Sorts file paths into photos and videos by their lower-cased extension, looked up in two fixed
 * sets; a path whose extension is in neither set is dropped.
 */
#include "core/util/DroppedMedia.h"

#include <QSet>

namespace tavlo {

namespace {

QString lowerExtension(const QString& path)
{
    // A path with no dot gives an empty extension, which matches neither set; a dot in a folder
    // name gives the text after it, slashes included, which also matches nothing.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

} // namespace

QList<DroppedMedia> DroppedMedia::fromPaths(const QStringList& paths)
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
            media.append({path, Kind::Image});
        else if (videoExtensions.contains(extension))
            media.append({path, Kind::Video});
    }
    return media;
}

} // namespace tavlo
