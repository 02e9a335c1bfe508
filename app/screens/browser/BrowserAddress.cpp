/*
 * Small address rules for the in-app browser: a one-time raise from http to https per host, which
 * schemes count as local, web or well formed, the lock sign, and which typed text may be a page's
 * first address. Only HttpsRaise keeps state: the set of hosts already raised.
 */
#include "screens/browser/BrowserAddress.h"

namespace tavlo {

QUrl HttpsRaise::upgradeToHttps(const QUrl& url)
{
    if (url.scheme() != u"http")
        return url;
    const QString host = url.host();
    // A host raised once comes back as given, so a later http address on it loads as asked.
    if (m_raisedHosts.contains(host))
        return url;
    m_raisedHosts.insert(host);
    QUrl raised = url;
    raised.setScheme(QStringLiteral("https"));
    if (url.port(80) == 80)
        raised.setPort(-1);
    return raised;
}

bool isLocalizedContent(const QUrl& url)
{
    static const QSet<QString> local {QStringLiteral("file"), QStringLiteral("chrome"),
        QStringLiteral("data"), QStringLiteral("javascript"), QStringLiteral("about")};
    return local.contains(url.scheme());
}

bool urlIsSecure(const QUrl& url)
{
    return url.scheme() == u"https";
}

LockSign lockSignFor(const QUrl& url, bool certificateFailed)
{
    // Invalid and non-web addresses get no sign at all.
    if (!url.isValid() || !isWebAddress(url))
        return LockSign::None;
    return urlIsSecure(url) && !certificateFailed ? LockSign::Closed : LockSign::Open;
}

bool isWebAddress(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

bool isWellFormedScheme(const QString& scheme)
{
    const auto isAlpha = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (scheme.isEmpty() || !isAlpha(scheme.front()))
        return false;
    return std::all_of(scheme.begin(), scheme.end(), [&](QChar c) {
        return isAlpha(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
    });
}

std::optional<QUrl> firstAddress(const QString& text)
{
    // Strict mode leaves text with disallowed characters invalid rather than repairing it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    if (isWebAddress(url) && !url.host().isEmpty())
        return url;
    // Only the exact about:blank, with no query or fragment, is let through.
    if (url.scheme() == u"about" && url.path() == u"blank" && !url.hasQuery() && !url.hasFragment())
        return url;
    return std::nullopt;
}

} // namespace tavlo
