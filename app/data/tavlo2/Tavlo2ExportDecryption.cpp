#include "data/tavlo2/Tavlo2ExportDecryption.h"

#include "core/errors/DecodingFailure.h"

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace tavlo {

namespace {

// The previous generation encrypted every export with these, so files that
// exist today can only be read with them. Nothing is ever encrypted with them.
constexpr char kKey[] = "Qv7#Lm2pRx!9tWn4";
constexpr char kNonce[] = "Zk$3Pq8&Yt1r";
constexpr char kAssociatedData[] = "Mw6*Jb0@Hs5^Uc2%";
constexpr int kTagLength = 16;

static_assert(sizeof(kKey) - 1 == 16 && sizeof(kNonce) - 1 == 12);

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

[[noreturn]] void fail(const char* why)
{
    throw DecodingFailure(QStringLiteral("The exported accounts cannot be read: %1").arg(QLatin1String(why)));
}

const unsigned char* bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

} // namespace

QString decryptTavlo2Export(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text.trimmed().toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail("not Base64");
    const QByteArray& sealed = *decoded;
    if (sealed.size() < kTagLength)
        fail("shorter than its tag");
    const qsizetype cipherLength = sealed.size() - kTagLength;

    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        fail("no cipher context");
    int written = 0;
    QByteArray plain(cipherLength + kTagLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(sizeof(kNonce) - 1), nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(kKey), bytes(kNonce)) != 1
        || EVP_DecryptUpdate(
               context.get(), nullptr, &written, bytes(kAssociatedData), int(sizeof(kAssociatedData) - 1))
            != 1
        || EVP_DecryptUpdate(context.get(), out, &written, in, int(cipherLength)) != 1)
        fail("the cipher refused it");
    int total = written;
    QByteArray tag = sealed.sliced(cipherLength);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), out + total, &written) != 1)
        fail("the tag does not match");
    total += written;
    plain.truncate(total);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8.decode(plain);
    if (utf8.hasError())
        fail("not UTF-8");
    return result;
}

} // namespace tavlo
