#pragma once

#include "core/log/OutputEvent.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <functional>

namespace tavlo {

// "latest.log" in a directory: events are buffered and appended as UTF-8; a
// warning or worse is written at once, so is a full buffer; the rest waits
// for the next flush(). A file that would grow past the threshold is first
// renamed to its rotation time ("2024-03-05-09-07-02-045.log") and a new one
// started, keeping the ten newest rotated files; checkRotation() does the
// same for a file already past it. Files are private to the
// user (0600). Not thread safe: the logger serialises calls.
//
// Failures never reach the caller: they are printed to standard output and
// the file is reopened.
class RotatingLogFile {
public:
    static constexpr qint64 rotationThreshold = 1048576;
    static constexpr int keptRotatedFiles = 10;
    static constexpr int bufferedEventLimit = 2000;
    static constexpr qsizetype bufferedCharacterLimit = 65536;
    static inline const QString fileName = QStringLiteral("latest.log");

    RotatingLogFile(const QString& directory, std::function<QDateTime()> clock);
    ~RotatingLogFile();

    void append(const OutputEvent& event);
    void flush();
    void checkRotation();

    QString path() const;
    // Whether a file name is that of a rotated file ("2024-03-05-09-07-02-045.log").
    static bool isRotatedFileName(const QString& name);

private:
    void open();
    void rotate();
    void pruneRotatedFiles();

    QString m_directory;
    std::function<QDateTime()> m_clock;
    QFile m_file;
    QStringList m_buffer;
    int m_bufferedEvents = 0;
    qsizetype m_bufferedCharacters = 0;
};

} // namespace tavlo
