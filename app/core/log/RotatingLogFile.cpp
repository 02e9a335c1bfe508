/*
 * Keeps the current log in latest.log inside a private folder. append() gathers event lines in
 * memory, and flush() writes them as one UTF-8 block, rotating first when that block would carry
 * the file past the threshold. Rotation closes the file, renames it to a timestamp from the
 * injected clock, reopens a fresh latest.log, and prunes rotated files down to the newest kept
 * count. Each failure is printed by report(); a later flush() retries by reopening the file.
 */
#include "core/log/RotatingLogFile.h"

#include "common/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace tavlo {

namespace {

void report(const QString& problem)
{
    // Flushed at once so the problem shows even if the process ends right after.
    std::fprintf(stdout, "%s\n", problem.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

RotatingLogFile::RotatingLogFile(const QString& directory, std::function<QDateTime()> clock)
    : m_directory(directory)
    , m_clock(std::move(clock))
{
    makePrivateFolder(m_directory);
    open();
}

RotatingLogFile::~RotatingLogFile()
{
    flush();
}

QString RotatingLogFile::path() const
{
    return m_directory + QLatin1Char('/') + fileName;
}

void RotatingLogFile::open()
{
    // Closing first lets open() also serve as the reopen after a rotation or a failed open.
    m_file.close();
    m_file.setFileName(path());
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The owner-only permissions apply only when the file is created; an existing file keeps its
    // own, hence the check below.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly)) {
        report(QStringLiteral("Cannot open log file %1: %2").arg(path(), m_file.errorString()));
        return;
    }
    // A file from an older version may still be readable by others.
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (m_file.permissions() & others)
        m_file.setPermissions(ownerOnly);
}

void RotatingLogFile::append(const OutputEvent& event)
{
    m_buffer.append(event.lines);
    ++m_bufferedEvents;
    for (const QString& line : event.lines)
        m_bufferedCharacters += line.size() + 1;
    // A warning or worse is written at once; lesser events wait until 2000 events or 65536
    // characters have gathered.
    if (event.level >= LogLevel::Warning || m_bufferedEvents >= bufferedEventLimit
        || m_bufferedCharacters >= bufferedCharacterLimit)
        flush();
}

void RotatingLogFile::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (!m_file.isOpen())
        open();
    // If reopening failed, the buffer is kept, so its lines are tried again on the next flush.
    if (!m_file.isOpen())
        return;
    const QByteArray text = (m_buffer.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    m_buffer.clear();
    m_bufferedEvents = 0;
    m_bufferedCharacters = 0;
    // Checked on every write: between periodic checks a flood of events
    // could fill the disk.
    if (m_file.size() > 0 && m_file.size() + text.size() > rotationThreshold) {
        rotate();
        if (!m_file.isOpen())
            return;
    }
    if (m_file.write(text) != text.size() || !m_file.flush())
        report(QStringLiteral("Cannot write log file %1: %2").arg(path(), m_file.errorString()));
}

void RotatingLogFile::checkRotation()
{
    const QFileInfo info(path());
    if (!info.exists() || info.size() <= rotationThreshold)
        return;
    rotate();
}

void RotatingLogFile::rotate()
{
    m_file.close();
    const QString rotatedName
        = m_clock().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss-zzz")) + QStringLiteral(".log");
    // After a failed rename, open() reopens the same oversized latest.log, and the next write
    // tries rotating again.
    if (!QFile::rename(path(), m_directory + QLatin1Char('/') + rotatedName))
        report(QStringLiteral("Cannot rotate log file %1 to %2").arg(path(), rotatedName));
    open();
    pruneRotatedFiles();
}

bool RotatingLogFile::isRotatedFileName(const QString& name)
{
    static const QRegularExpression rotatedPattern(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}-\d{3}\.log$)"));
    return rotatedPattern.match(name).hasMatch();
}

void RotatingLogFile::pruneRotatedFiles()
{
    QStringList rotated;
    for (const QString& name : QDir(m_directory).entryList(QDir::Files, QDir::Name)) {
        if (isRotatedFileName(name))
            rotated.append(name);
    }
    // The names sort by the time they were rotated.
    for (qsizetype i = 0; i + keptRotatedFiles < rotated.size(); ++i) {
        if (!QFile::remove(m_directory + QLatin1Char('/') + rotated.at(i)))
            report(QStringLiteral("Cannot remove old log file %1").arg(rotated.at(i)));
    }
}

} // namespace tavlo
