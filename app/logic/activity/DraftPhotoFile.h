#pragma once

#include <QString>

namespace tavlo {

// The local photo of a draft. The path comes from a stored draft, which
// another version or an import may have written, so it is read or deleted
// only when it lies inside the draft images folder, links resolved.
class DraftPhotoFile {
public:
    enum class State {
        Readable,
        // Nothing is at the path.
        Missing,
        // Outside the folder, not a regular file, or empty.
        Unreadable,
    };

    DraftPhotoFile(QString draftImagesFolder, QString path);

    const QString& path() const { return m_path; }
    bool isInsideFolder() const;
    // Inside the folder, a regular file and not empty. Every question to the
    // file system blocks: ask on a worker.
    bool isReadable() const;
    State state() const;
    // Deletes the file; one already gone is fine. Throws std::runtime_error
    // for a path outside the folder (deleting nothing) or a file that stays.
    void remove() const;

private:
    QString m_folder;
    QString m_path;
};

} // namespace tavlo
