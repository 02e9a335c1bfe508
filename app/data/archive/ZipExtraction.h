#pragma once

#include <QString>

namespace tavlo {

// Unpacks a zip archive from outside into a folder of ours, refusing
// archives whose entries could write anywhere else or fill the disk. Every
// entry is checked before the first byte is written: a name that is
// absolute, climbs with "..", or uses "\" is refused, and so is an entry that
// is a symbolic link or any other special file, more than kMaxEntries
// entries, or more than kMaxUnpackedBytes unpacked (counted again while
// unpacking, whatever the archive claims). Folders are created 0700, files
// 0600.
class ZipExtraction {
public:
    static constexpr qint64 kMaxEntries = 10000;
    static constexpr qint64 kMaxUnpackedBytes = qint64(1) << 30;

    ZipExtraction() = delete;

    // Unpacks into the folder, which must exist and be empty. Blocking: run
    // it on a worker. Throws AppError: an unreadable archive or one that is
    // not a zip, a refused entry (the message says the archive is unsafe and
    // the detail names the entry), or a failed write.
    static void extract(const QString& archivePath, const QString& folder);
};

} // namespace tavlo
