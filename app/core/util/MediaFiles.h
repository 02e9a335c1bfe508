#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace tavlo {

// The outcome of saving media: on failure, the error's text for the log.
struct SaveResult {
    bool success = false;
    QString error;
};

// Photos and videos saved into the user's Downloads folder.
class MediaFiles {
public:
    MediaFiles() = delete;

    // Copies the file into the Downloads folder under its own name.
    static QCoro::Task<SaveResult> saveMediaFile(QString path);
    // Writes the bytes into the Downloads folder under the given name (only
    // its last path component is used). Neither ever replaces a file: a taken
    // name gets " (1)", " (2)", ... before its extension.
    static QCoro::Task<SaveResult> saveMediaBytes(QByteArray bytes, QString fileName);
};

} // namespace tavlo
