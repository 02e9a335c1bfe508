#pragma once

#include <QString>

namespace tavlo {

// The component encoder: UTF-8 bytes, everything outside A-Z a-z 0-9 and
// - _ . ! ~ * ' ( ) written as %XX with upper-case hex digits; a space is %20.
QString percentEncodeComponent(const QString& text);

// The OAuth parameter encoder: like the component encoder, but ! * ' ( ) are
// escaped too, so only A-Z a-z 0-9 - _ . ~ stay as they are (RFC 5849, 3.6).
QString percentEncodeParameter(const QString& text);

// Resolves percent escapes and reads "+" as a space, as form-encoded query
// strings are read. Malformed escapes are kept as they are.
QString percentDecodeQueryValue(const QString& text);

} // namespace tavlo
