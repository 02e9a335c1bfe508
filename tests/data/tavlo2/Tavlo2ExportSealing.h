/*
 * Produces input for the export decryption test: AES-128-GCM over the given plaintext with a fixed
 * key, nonce and associated data, returning the ciphertext followed by the 16-byte tag.
 */
#pragma once

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>

namespace tavlo {

// Seals text as the previous generation's exporter did, written here from the
// cipher's definition so that a wrong constant on the reading side shows.
inline QByteArray sealLikeTheExporter(const QByteArray& plain)
{
    // All inputs apart from the plaintext are fixed, so a given plaintext always seals to the same
    // bytes.
    const QByteArray key = "Qv7#Lm2pRx!9tWn4";
    const QByteArray nonce = "Zk$3Pq8&Yt1r";
    const QByteArray associated = "Mw6*Jb0@Hs5^Uc2%";
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    auto u = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    // GCM ciphertext is as long as the plaintext, plus 16 bytes for the tag; for example, "[]"
    // gives 2 + 16 = 18 bytes.
    QByteArray sealed(plain.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    int written = 0;
    int total = 0;
    // The cipher is chosen first and the key and nonce are given later, because the IV length must
    // be set between the two init calls.
    EVP_EncryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr);
    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, u(key), u(nonce));
    // A null output buffer makes this update take associated data only.
    EVP_EncryptUpdate(context.get(), nullptr, &written, u(associated), int(associated.size()));
    EVP_EncryptUpdate(context.get(), out, &written, u(plain), int(plain.size()));
    total = written;
    // As a stream mode, GCM writes no bytes here but completes the tag.
    EVP_EncryptFinal_ex(context.get(), out + total, &written);
    total += written;
    // Writes the tag directly after the ciphertext.
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, 16, out + total);
    return sealed.left(total + 16);
}

} // namespace tavlo
