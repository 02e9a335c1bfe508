/*
 * Builds a request's final URL and reads, replaces and describes its headers. uri() appends the
 * path and the percent-encoded query, in the parameters' order, to the base. Header names compare
 * case-insensitively. redactedDescription passes the URL and each header through the masking
 * helpers.
 */
#include "data/http/RequestOptions.h"

#include "common/PercentEncoding.h"
#include "data/http/CancelHandle.h"
#include "data/http/SecretMasking.h"

#include <QStringList>

namespace tavlo {

QUrl RequestOptions::uri() const
{
    // A base that is the whole address (a redirect's target, a file to
    // download) is kept exactly as it is.
    if (path.isEmpty() && queryParameters.isEmpty())
        return baseUrl;
    // Stripping the base's trailing slash and adding one before a relative path leaves exactly one
    // separator: a base ending in /1.1/ with path statuses.json gives /1.1/statuses.json.
    QString text = baseUrl.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash);
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    text += path;
    QStringList pairs;
    for (const auto& [name, value] : queryParameters)
        pairs.append(percentEncodeComponent(name) + QLatin1Char('=') + percentEncodeComponent(value));
    if (!pairs.isEmpty())
        text += QLatin1Char('?') + pairs.join(QLatin1Char('&'));
    // StrictMode makes malformed text yield an invalid URL rather than a quietly corrected one.
    return QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
}

bool RequestOptions::isCancelled() const
{
    return cancelHandle && cancelHandle->isCancelled();
}

QByteArray RequestOptions::header(const QByteArray& name) const
{
    // The first match wins; setHeader keeps one per name, but headers appended directly may
    // repeat.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void RequestOptions::setHeader(const QByteArray& name, const QByteArray& value)
{
    headers.removeIf(
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

QString RequestOptions::redactedDescription() const
{
    QStringList headerTexts;
    for (const auto& [name, value] : headers)
        headerTexts.append(QString::fromUtf8(name) + QStringLiteral(": ") + maskedHeaderValue(name, value));
    return QStringLiteral("RequestOptions(") + QString::fromLatin1(method) + QLatin1Char(' ')
        + maskedUrl(uri()) + QStringLiteral(", headers: {") + headerTexts.join(QStringLiteral(", "))
        + QStringLiteral("}, body: ") + QString::number(body.size()) + QStringLiteral(" bytes)");
}

} // namespace tavlo
