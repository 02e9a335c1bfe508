#include "OpenedItems.h"

#include <QDir>
#include <QUrl>

namespace tavlo {

OpenedItems OpenedItems::fromUris(const QStringList& uris)
{
    OpenedItems items;
    for (const QString& text : uris) {
        const QUrl url(text);
        if (!url.isValid() || url.isRelative())
            continue;
        if (url.isLocalFile()) {
            // A file on another host is not a file this machine can open, and a
            // relative path means nothing to the instance that receives it.
            const QString path = url.toLocalFile();
            const bool onThisHost = url.host().isEmpty() || url.host() == QLatin1String("localhost");
            if (onThisHost && QDir::isAbsolutePath(path))
                items.files << path;
            continue;
        }
        items.links << url.toString(QUrl::FullyEncoded);
    }
    return items;
}

} // namespace tavlo
