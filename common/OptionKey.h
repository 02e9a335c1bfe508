#pragma once

#include <QString>

namespace tavlo {

// The widget's configuration stores one text per chosen option. It carries
// what the user sees and, hidden behind it, the internal key the widget
// needs: the display text, U+2063, then each UTF-8 byte of the key as four
// invisible base-4 digits (U+200B, U+200C, U+2060, U+FEFF for 0 to 3), the
// most significant pair first. The hidden characters are stored as they are;
// nothing trims them or shows them.

// With an empty display text, the key itself (nothing to hide it behind).
QString encodeOptionKey(const QString& displayText, const QString& key);

// The key a value carries; the visible text when it carries none, when its
// hidden part is damaged or when the key is empty. A value without U+2063
// (a bare key) is returned unchanged.
QString decodeOptionKey(const QString& value);

} // namespace tavlo
