/*
 * Opens the previous generation's account export in four steps. It trims and Base64-decodes the
 * text, then checks the result is long enough to carry a GCM tag. It opens it with the fixed key,
 * nonce and associated data, then decodes the plaintext as UTF-8. Each failed step throws
 * DecodingFailure through fail, with a short reason appended to one shared message.
 */
#include "data/tavlo2/Tavlo2ExportDecryption.h"

#include "core/errors/DecodingFailure.h"
#include "data/store/CryptoLibrary.h"

#include <QByteArray>
#include <QStringDecoder>

namespace tavlo {

namespace {

// The previous generation encrypted every export with these, so files that
// exist today can only be read with them. Nothing is ever encrypted with them.
constexpr char kKey[] = "Qv7#Lm2pRx!9tWn4";
constexpr char kNonce[] = "Zk$3Pq8&Yt1r";
constexpr char kAssociatedData[] = "Mw6*Jb0@Hs5^Uc2%";
constexpr int kTagLength = 16;

// sizeof counts the terminating NUL, hence the minus one; AES-128 needs a 16-byte key, and the
// nonce is 12 bytes.
static_assert(sizeof(kKey) - 1 == 16 && sizeof(kNonce) - 1 == 12);

[[noreturn]] void fail(const char* why)
{
    throw DecodingFailure(QStringLiteral("The exported accounts cannot be read: %1").arg(QLatin1String(why)));
}

} // namespace

QString decryptTavlo2Export(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text.trimmed().toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail("not Base64");
    const QByteArray& sealed = *decoded;
    // Exactly 16 bytes still passes and means an empty plaintext; anything shorter cannot hold the
    // tag the cipher checks.
    if (sealed.size() < kTagLength)
        fail("shorter than its tag");
    QByteArray plain;
    if (!CryptoLibrary::openAes128Gcm(
            QByteArray(kKey), QByteArray(kNonce), QByteArray(kAssociatedData), sealed, kTagLength, plain))
        fail("the cipher refused it or its tag does not match");

    // One stateless decode over the whole buffer, so hasError covers every byte, including a
    // sequence cut off at the end.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8.decode(plain);
    if (utf8.hasError())
        fail("not UTF-8");
    return result;
}

} // namespace tavlo
