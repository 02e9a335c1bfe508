#pragma once

#include <QByteArray>

namespace tavlo {

// The OpenSSL functions Tavlo uses (data/crypto), from their own library,
// loaded with the first of them: most starts need none. Each is false when it
// fails or the library cannot be loaded. Safe to call from any thread.
class CryptoLibrary {
public:
    CryptoLibrary() = delete;

    // PBKDF2 with HMAC-SHA256, filling hash (whose size says how many bytes).
    static bool pbkdf2Sha256(
        const QByteArray& secret, const QByteArray& salt, int iterations, QByteArray& hash);
    // Fills random (whose size says how many bytes) from the system's
    // cryptographic random source.
    static bool randomBytes(QByteArray& random);
    // AES-128-GCM: plain from sealed, the ciphertext followed by its tag of
    // tagLength bytes; false when the tag does not match.
    static bool openAes128Gcm(const QByteArray& key, const QByteArray& nonce,
        const QByteArray& associatedData, const QByteArray& sealed, int tagLength, QByteArray& plain);
};

} // namespace tavlo
