#pragma once

#include <QByteArray>

namespace tavlo {

// HMAC-SHA1 (RFC 2104) of message under key, in standard Base64 with padding.
QByteArray hmacSha1Base64(const QByteArray& key, const QByteArray& message);

} // namespace tavlo
