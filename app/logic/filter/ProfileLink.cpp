#include "logic/filter/ProfileLink.h"

#include <QUrl>

namespace tavlo {

namespace {

// The host and, when it has one, the port: how a web host is written.
QString authorityOf(const QUrl& url)
{
    return url.port() < 0 ? url.host() : url.host() + u':' + QString::number(url.port());
}

} // namespace

QString profileLinkOf(const QString& userId, const QString& webHost)
{
    return QStringLiteral("https://%1/%2").arg(webHost, QString::fromLatin1(QUrl::toPercentEncoding(userId)));
}

std::optional<QString> userIdOfProfileLink(const QString& href, const QString& webHost)
{
    const QUrl url(href.trimmed());
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (!scheme.isEmpty() && scheme != u"http" && scheme != u"https")
        return std::nullopt;
    const bool relative = scheme.isEmpty() && url.host().isEmpty();
    const QUrl web(QStringLiteral("https://") + webHost);
    if (!relative && authorityOf(url).compare(authorityOf(web), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Split before decoding: an encoded "/" belongs to its segment.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    return QUrl::fromPercentEncoding(segments.first().toUtf8());
}

} // namespace tavlo
