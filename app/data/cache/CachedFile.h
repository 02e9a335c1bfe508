#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace tavlo {

// A downloaded file in the cache.
struct CachedFile {
    QUrl url;
    QString path;
    // After this moment the file is fetched again when it is asked for.
    QDateTime validTill;
};

} // namespace tavlo
