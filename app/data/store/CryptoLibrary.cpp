/*
 * Loads three functions from the "Crypto" library beside the program, once, on the first call to
 * any wrapper, and forwards each call to its function. A function that did not resolve makes its
 * wrapper return false.
 */
#include "data/store/CryptoLibrary.h"

#include "common/LibraryBesideProgram.h"

#include <mutex>

namespace tavlo {

namespace {

using Pbkdf2Sha256 = bool (*)(const QByteArray&, const QByteArray&, int, QByteArray&);
using RandomBytes = bool (*)(QByteArray&);
using OpenAes128Gcm
    = bool (*)(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&, int, QByteArray&);

struct Functions {
    Pbkdf2Sha256 pbkdf2Sha256 = nullptr;
    RandomBytes randomBytes = nullptr;
    OpenAes128Gcm openAes128Gcm = nullptr;
};

const Functions& functions()
{
    static std::once_flag loading;
    static Functions loaded;
    // call_once makes the loading happen once even when several threads call at the same time, and
    // the others wait for it to finish. A symbol that resolves to null stays null, and loading is
    // not tried again.
    std::call_once(loading, [] {
        const QString library = QStringLiteral("Crypto");
        loaded.pbkdf2Sha256
            = reinterpret_cast<Pbkdf2Sha256>(resolveBesideProgram(library, "tavloPbkdf2Sha256"));
        loaded.randomBytes = reinterpret_cast<RandomBytes>(resolveBesideProgram(library, "tavloRandomBytes"));
        loaded.openAes128Gcm
            = reinterpret_cast<OpenAes128Gcm>(resolveBesideProgram(library, "tavloOpenAes128Gcm"));
    });
    return loaded;
}

} // namespace

bool CryptoLibrary::pbkdf2Sha256(
    const QByteArray& secret, const QByteArray& salt, int iterations, QByteArray& hash)
{
    const auto derive = functions().pbkdf2Sha256;
    // Short-circuit: the function is called only when it resolved.
    return derive && derive(secret, salt, iterations, hash);
}

bool CryptoLibrary::randomBytes(QByteArray& random)
{
    const auto fill = functions().randomBytes;
    return fill && fill(random);
}

bool CryptoLibrary::openAes128Gcm(const QByteArray& key, const QByteArray& nonce,
    const QByteArray& associatedData, const QByteArray& sealed, int tagLength, QByteArray& plain)
{
    const auto open = functions().openAes128Gcm;
    return open && open(key, nonce, associatedData, sealed, tagLength, plain);
}

} // namespace tavlo
