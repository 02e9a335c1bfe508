#include "OpenedItems.h"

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
            // A file on another host is not a file this machine can open.
            if (url.host().isEmpty() || url.host() == QLatin1String("localhost"))
                items.files << url.toLocalFile();
            continue;
        }
        items.links << url.toString(QUrl::FullyEncoded);
    }
    return items;
}

} // namespace tavlo
