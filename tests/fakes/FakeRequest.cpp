/*
 * Reads parameters out of a received request. header matches names exactly, so callers pass lower
 * case to match the names readFrom lower-cases. oauthParameters splits the Authorization header
 * into percent-decoded pairs, and queryParameters splits the raw query using form decoding. Each
 * single-name lookup parses again on every call.
 */
#include "FakeRequest.h"

namespace tavlo::fake {
namespace {

// Plus becomes a space before percent escapes are undone, so an encoded %2B survives as a literal
// plus; e.g. a+b%2Bc reads as "a b+c".
QString decodeFormComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

QByteArray FakeRequest::header(const QByteArray& lowerCaseName) const
{
    // The first header with the name wins; an absent header gives an empty array, which cannot be
    // told apart from an empty value.
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName)
            return value;
    }
    return {};
}

QList<QPair<QString, QString>> FakeRequest::oauthParameters() const
{
    QList<QPair<QString, QString>> parameters;
    const QByteArray authorization = header("authorization");
    if (!authorization.startsWith("OAuth "))
        return parameters;
    // mid(6) skips the six characters of "OAuth " before the entries are split on commas.
    for (QByteArray entry : authorization.mid(6).split(',')) {
        entry = entry.trimmed();
        const qsizetype equals = entry.indexOf('=');
        // Entries with no '=', or with an empty name before it, are skipped.
        if (equals <= 0)
            continue;
        QByteArray value = entry.mid(equals + 1);
        // Quotes are stripped only when both are present; e.g. oauth_nonce="a%20b" gives the pair
        // (oauth_nonce, a b).
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        parameters.append({QString::fromUtf8(entry.left(equals)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return parameters;
}

QString FakeRequest::oauthParameter(const QString& name) const
{
    // The first matching name wins; an absent name gives an empty string.
    for (const auto& [key, value] : oauthParameters()) {
        if (key == name)
            return value;
    }
    return {};
}

QList<QPair<QString, QString>> FakeRequest::queryParameters() const
{
    QList<QPair<QString, QString>> parameters;
    for (const QByteArray& pair : rawQuery.split('&')) {
        // Empty pieces from "&&" or a trailing '&' are skipped; a piece without '=' yields its
        // name with a null value.
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        parameters.append({decodeFormComponent(equals < 0 ? pair : pair.left(equals)),
            equals < 0 ? QString() : decodeFormComponent(pair.mid(equals + 1))});
    }
    return parameters;
}

QString FakeRequest::queryParameter(const QString& name) const
{
    QString found;
    // Unlike oauthParameter, the last occurrence wins: for x=1&x=2 this returns 2.
    for (const auto& [key, value] : queryParameters()) {
        if (key == name)
            found = value;
    }
    return found;
}

} // namespace tavlo::fake
