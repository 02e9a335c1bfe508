#pragma once

#include <QString>

namespace tavlo {

// Creates the folder with every missing parent, each of them 0700 from the
// start, and makes the folder itself 0700 when it existed already. Parents that
// existed keep their mode. False when a folder cannot be created or restricted.
bool makePrivateFolder(const QString& path);

} // namespace tavlo
