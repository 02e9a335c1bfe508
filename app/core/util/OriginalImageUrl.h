#pragma once

#include <QString>

namespace tavlo {

// The full-size photo behind a resized copy: the service appends "@" and
// size options to the file name ("abc.jpg@100w_1l.jpg"). Other links come
// back unchanged.
QString originalImageUrl(const QString& photoUrl);

} // namespace tavlo
