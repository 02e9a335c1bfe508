#include "data/auth/SignatureMethod.h"

#include "common/HmacSha1.h"

namespace tavlo {

const SignatureMethod& SignatureMethods::hmacSha1()
{
    // Key and text are ASCII once percent-encoded, so Latin-1 is one byte a character.
    static const SignatureMethod method(
        QStringLiteral("HMAC-SHA1"), [](const QString& key, const QString& text) {
            return QString::fromLatin1(hmacSha1Base64(key.toLatin1(), text.toLatin1()));
        });
    return method;
}

} // namespace tavlo
