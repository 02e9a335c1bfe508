#pragma once

#include <QString>

namespace tavlo {

// The application's private folder for short-lived files (converted and
// compressed photos, extracted videos), under its local data folder rather
// than the shared /tmp.
class TemporaryDirectory {
public:
    // The folder's name inside the local data folder.
    static constexpr auto kFolderName = "tmp";

    TemporaryDirectory() = delete;

    // The folder's path, created (owner-only) when missing.
    static QString path();
};

} // namespace tavlo
