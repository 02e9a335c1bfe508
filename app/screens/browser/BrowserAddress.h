#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace tavlo {

// The sign beside the address: closed for a page that came over a checked
// https connection, open for one that did not, none where the question
// does not apply (local and generated pages) or the answer is unknown.
enum class LockSign { None, Closed, Open };

// Raises plain http addresses to https, each host once in the life of a
// page: a host that falls back to http after the raise is let be.
class HttpsRaise {
public:
    QUrl upgradeToHttps(const QUrl& url);

private:
    QSet<QString> m_raisedHosts;
};

// Pages the application or the engine makes up itself, not fetched from a
// server: "file", "chrome", "data", "javascript" and "about".
bool isLocalizedContent(const QUrl& url);

// Whether the address asks for an encrypted connection.
bool urlIsSecure(const QUrl& url);

// The sign for a main-frame address, given whether its certificate failed.
LockSign lockSignFor(const QUrl& url, bool certificateFailed);

// "http" or "https".
bool isWebAddress(const QUrl& url);

// A scheme as RFC 3986 writes it: a letter, then letters, digits, "+", "-"
// or ".". Anything else is not handed to another application.
bool isWellFormedScheme(const QString& scheme);

// The address a page starts at: an http or https address with a host, or
// "about:blank"; none for anything else.
std::optional<QUrl> firstAddress(const QString& text);

} // namespace tavlo
