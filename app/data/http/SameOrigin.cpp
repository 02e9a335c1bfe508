/*
 * Compares scheme, host and port, ignoring case in scheme and host; a missing port becomes 443 for
 * https and 80 for any other scheme.
 */
#include "data/http/SameOrigin.h"

namespace tavlo {
namespace {

int effectivePort(const QUrl& url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

} // namespace tavlo
