#pragma once

#include "shell/util/DroppedMedia.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavlo {

// Photo preparation, media files and photo links shared by the screens.
class CommonUtil {
public:
    CommonUtil() = delete;

    // The photos and videos among dropped or opened files, judged by file
    // extension, in their original order; other files are left out.
    static QList<DroppedMedia> classifyDroppedMedia(const QStringList& paths);

    // The full-size photo behind a resized copy: the service appends "@" and
    // size options to the file name ("abc.jpg@100w_1l.jpg"). Other links come
    // back unchanged.
    static QString originalImageUrl(const QString& photoUrl);
};

} // namespace tavlo
