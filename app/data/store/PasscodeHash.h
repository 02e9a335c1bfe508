#pragma once

#include <QString>

namespace tavlo {

// The passcode is kept only as a salted PBKDF2-HMAC-SHA256 hash:
// "pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>". Both calls are
// slow on purpose; run them off the UI thread.
class PasscodeHash {
public:
    static QString make(const QString& passcode);
    // Compares in constant time. Throws StoreFailure when stored is not a hash
    // in the form above.
    static bool matches(const QString& stored, const QString& passcode);
};

} // namespace tavlo
