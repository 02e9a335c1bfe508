#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>

namespace tavlo {

// The outcome of saving media: the saved file, or on failure the error's text
// for the log.
struct SaveResult {
    bool success = false;
    QString error;
    QString path;
};

// Photos, videos and screenshots saved into the user's Downloads folder (the
// Pictures folder where there is no Downloads folder). A saved file is always
// created new, inside that folder, never through a link.
class MediaFiles {
public:
    MediaFiles() = delete;

    // Copies the file into the Downloads folder under its own name.
    static QCoro::Task<SaveResult> saveMediaFile(QString path);
    // Writes the bytes into the Downloads folder under the given name (only
    // its last path component is used). Neither ever replaces a file: a taken
    // name gets " (1)", " (2)", ... before its extension.
    static QCoro::Task<SaveResult> saveMediaBytes(QByteArray bytes, QString fileName);
    // Writes the picture as PNG, named after the status: only the letters,
    // digits, ".", "_" and "-" of its id, then ".png".
    static QCoro::Task<SaveResult> saveScreenshot(QImage image, QString statusId);
    static QString screenshotFileName(const QString& statusId);
};

} // namespace tavlo
