/*
 * Reads headers out of a response and renders it for logs, with the body cut to 500 bytes and
 * masked.
 */
#include "data/http/Response.h"

#include "data/http/SecretMasking.h"

namespace tavlo {

QList<QByteArray> Response::headerValues(const QByteArray& lowerCaseName) const
{
    QList<QByteArray> values;
    for (const auto& [name, value] : headers) {
        // An exact comparison that relies on the transport storing names in lower case, so the
        // argument must be lower case too.
        if (name == lowerCaseName)
            values.append(value);
    }
    return values;
}

QString Response::redactedDescription() const
{
    constexpr qsizetype kBodyExtract = 500;
    const QString status = statusCode ? QString::number(*statusCode) : QStringLiteral("none");
    QString extract = maskedText(QString::fromUtf8(body.left(kBodyExtract)));
    if (body.size() > kBodyExtract)
        extract += QStringLiteral("...");
    return QStringLiteral("Response(status: ") + status + QStringLiteral(", body: ") + extract
        + QLatin1Char(')');
}

} // namespace tavlo
