#pragma once

#include <QString>

namespace tavlo {

// Overwrites the text's characters where they are stored, and so in every
// copy that shares them, then empties the text: a password must not linger
// in memory once its exchange is over. Text in read-only storage (a
// literal) holds no secret and is only emptied.
void overwriteText(QString& text);

} // namespace tavlo
