// OpenSSL's part of the passcode hash and of the previous generation's
// account export, in a library of its own that Tavlo loads on first use
// (data/store/CryptoLibrary.h): most starts need neither.

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

// Shows a byte array's data as the unsigned buffer that OpenSSL's functions take, without copying
// it.
const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

// Derives PBKDF2-HMAC-SHA256 into hash, whose size on entry sets the length of key derived.
// Returns whether OpenSSL reported success.
extern "C" Q_DECL_EXPORT bool tavloPbkdf2Sha256(
    const QByteArray& secret, const QByteArray& salt, int iterations, QByteArray& hash)
{
    return PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), bytes(salt), int(salt.size()),
               iterations, EVP_sha256(), int(hash.size()), reinterpret_cast<unsigned char*>(hash.data()))
        == 1;
}

// Fills random, up to its current size, from OpenSSL's generator.
extern "C" Q_DECL_EXPORT bool tavloRandomBytes(QByteArray& random)
{
    return RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), int(random.size())) == 1;
}

// Opens AES-128-GCM, where sealed is the ciphertext followed by a tag of tagLength bytes. Returns
// false for a key other than 16 bytes, input shorter than its tag, or a tag that does not match.
extern "C" Q_DECL_EXPORT bool tavloOpenAes128Gcm(const QByteArray& key, const QByteArray& nonce,
    const QByteArray& associatedData, const QByteArray& sealed, int tagLength, QByteArray& plain)
{
    using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    if (key.size() != 16 || sealed.size() < tagLength)
        return false;
    const qsizetype cipherLength = sealed.size() - tagLength;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return false;
    int written = 0;
    plain = QByteArray(cipherLength + tagLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The nonce length is set before the key and nonce are given, and the associated data goes in
    // with no output buffer, so it only enters the tag.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(
               context.get(), nullptr, &written, bytes(associatedData), int(associatedData.size()))
            != 1
        || EVP_DecryptUpdate(context.get(), out, &written, bytes(sealed), int(cipherLength)) != 1)
        return false;
    int total = written;
    QByteArray tag = sealed.sliced(cipherLength);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), out + total, &written) != 1)
        return false;
    // Cuts plain to the bytes actually written, since it was allocated tagLength bytes longer.
    plain.truncate(total + written);
    return true;
}
