#pragma once

#include <QString>

namespace tavlo {

// The account file of the previous generation's export: Base64 of AES-128-GCM
// ciphertext followed by its 128-bit tag, under the fixed key, nonce and
// associated data that generation wrote every export with. Returns the
// decrypted UTF-8 text. Throws DecodingFailure when the text is no Base64,
// too short to hold a tag, fails the tag check or is no UTF-8.
QString decryptTavlo2Export(const QString& text);

} // namespace tavlo
