#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tavlo {

// Log lines about requests never carry credentials: the Authorization
// header's secrets, oauth_token, oauth_signature, x_auth_password or a token
// secret. These helpers mask them and keep everything else readable.

// The URL with the values of credential query parameters masked.
QString maskedUrl(const QUrl& url);

// The header value, or a masked one for Authorization (its parameter names
// stay, so a reader still sees which kind of header it was).
QString maskedHeaderValue(const QByteArray& name, const QByteArray& value);

// Form-encoded or JSON text with the values of credential keys masked.
QString maskedText(const QString& text);

} // namespace tavlo
