#pragma once

#include <QString>

namespace tavlo {

// The folder of one account's own data: application support, "/", the
// account's unique id. The id comes from the service and names a folder that
// is later deleted recursively, so only safe ids are accepted.
class AccountDirectory {
public:
    // 1 to 64 letters, digits, "_", "-", "." or "~", and not "." or ".." nor
    // the name of anything else Tavlo keeps in application support (its
    // documents and temporary folders, boxes, state storage, logs); the
    // service's ids look like "~XzdXX_fS7ZA" or "fyjdyl".
    static bool isSafeUniqueId(const QString& uniqueId);

    // Throws StoreFailure for an unsafe id, or when the folder is a link or
    // would lie outside application support.
    static QString path(const QString& uniqueId);

    // Deletes the folder with its contents when it exists. Throws StoreFailure.
    static void remove(const QString& uniqueId);
};

} // namespace tavlo
