#pragma once

#include <QString>

namespace tavlo {

// The service's status text made plain for the widget, which draws no markup.
namespace statusText {

// Drops a trailing run of "【审核中】" markers, decodes entities, strips tags
// and trims white space at both ends.
QString cleanStatusText(const QString& text);

// One pass: "&amp;lt;" becomes "&lt;", not "<". Named entities from a fixed
// table, decimal and hex references to any code point but a surrogate; every
// other "&" stays as written.
QString decodeHTMLEntities(const QString& text);

// Removes "<" + a letter or "/" + ... + ">" when no "<" lies in between;
// every other "<" stays as an ordinary character.
QString stripTags(const QString& text);

} // namespace statusText

} // namespace tavlo
