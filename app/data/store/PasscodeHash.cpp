/*
 * Derives PBKDF2-SHA256 hashes through CryptoLibrary and packs the scheme, iteration count, salt
 * and hash into one dollar-separated string. make draws a fresh 16-byte salt each time, so two
 * hashes of the same passcode differ. matches parses the stored string and rejects anything
 * malformed with StoreFailure. It then derives again with the stored salt and count and compares
 * the results.
 */
#include "data/store/PasscodeHash.h"

#include "core/errors/StoreFailure.h"
#include "data/store/CryptoLibrary.h"

#include <QByteArray>
#include <QStringList>

namespace tavlo {

namespace {

constexpr auto kScheme = "pbkdf2-sha256";
// OWASP's recommendation for PBKDF2-HMAC-SHA256 (2023).
constexpr int kIterations = 600000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Bounds for a stored count, so a damaged item cannot stall the check.
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QString& passcode, const QByteArray& salt, int iterations)
{
    QByteArray hash(kHashBytes, Qt::Uninitialized);
    if (!CryptoLibrary::pbkdf2Sha256(passcode.toUtf8(), salt, iterations, hash))
        throw StoreFailure(QStringLiteral("the passcode hash could not be computed"));
    return hash;
}

// In a time that does not depend on where the first difference is.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are OR-ed into one byte instead of returning at the first mismatch, so every
    // byte is always visited.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString PasscodeHash::make(const QString& passcode)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (!CryptoLibrary::randomBytes(salt))
        throw StoreFailure(QStringLiteral("no random salt for the passcode"));
    const QByteArray hash = derive(passcode, salt, kIterations);
    return QStringList {QLatin1String(kScheme), QString::number(kIterations),
        QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64())}
        .join(u'$');
}

bool PasscodeHash::matches(const QString& stored, const QString& passcode)
{
    const QStringList parts = stored.split(u'$');
    bool numeric = false;
    // With a part count other than four, iterations is 0 and numeric stays false, so the check
    // below rejects it; value() gives empty strings for missing parts, so decoding them first does
    // no harm.
    const int iterations = parts.size() == 4 ? parts.at(1).toInt(&numeric) : 0;
    const auto salt
        = QByteArray::fromBase64Encoding(parts.value(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash
        = QByteArray::fromBase64Encoding(parts.value(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (parts.size() != 4 || parts.at(0) != QLatin1String(kScheme) || !numeric || iterations < 1
        || iterations > kMaxIterations || !salt || salt.decoded.isEmpty() || !hash
        || hash.decoded.size() != kHashBytes)
        throw StoreFailure(QStringLiteral("the stored passcode is not a passcode hash"));
    // Using the stored count rather than kIterations lets hashes made with another count still
    // verify.
    const QByteArray entered = derive(passcode, salt.decoded, iterations);
    return sameBytes(entered, hash.decoded);
}

} // namespace tavlo
