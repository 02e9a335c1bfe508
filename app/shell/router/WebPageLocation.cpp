/*
 * Builds router locations for pages of the web site by percent-encoding the host and each segment
 * into one path, then handing it to locationOf with the query.
 */
#include "shell/router/WebPageLocation.h"

#include <QUrl>

namespace tavlo {

QString webPageLocation(const QString& webHost, const QStringList& segments, const RouteQuery& query)
{
    QString path = u'/' + QString::fromLatin1(QUrl::toPercentEncoding(webHost));
    for (const QString& segment : segments)
        path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return locationOf(path, query);
}

QString webPathLocation(const QString& webHost, const QString& path)
{
    // SkipEmptyParts drops the leading and doubled slashes: "/q/tea" becomes the segments q and
    // tea, giving "/<host>/q/tea".
    return webPageLocation(webHost, path.split(u'/', Qt::SkipEmptyParts));
}

} // namespace tavlo
