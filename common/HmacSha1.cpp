/*
 * Computes an HMAC-SHA1 digest with Qt's message authentication code and returns it
 * Base64-encoded.
 */
#include "common/HmacSha1.h"

#include <QMessageAuthenticationCode>

namespace tavlo {

QByteArray hmacSha1Base64(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1).toBase64();
}

} // namespace tavlo
