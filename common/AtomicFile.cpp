/*
 * Writes a target file in one step. It prepares the private folder, clears out stale temporary
 * files there, writes the bytes into a fresh, uniquely named temporary file beside the target and
 * renames that over the target. Each failure throws std::runtime_error after removing the
 * temporary file.
 */
#include "common/AtomicFile.h"

#include "common/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace tavlo {

namespace {

constexpr auto kTemporarySuffix = ".writing";

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// Removes only temporary files whose last change is older than kAbandonedAfterSeconds, so a fresh
// temporary file of a concurrent writer is left alone; hidden files are included because a
// target's name may start with a dot.
void removeAbandoned(const QDir& folder)
{
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-AtomicFile::kAbandonedAfterSeconds);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (AtomicFile::isTemporaryName(entry.fileName()) && entry.lastModified() < oldest)
            QFile::remove(entry.filePath());
    }
}

long long microsecondsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

bool AtomicFile::isTemporaryName(const QString& name)
{
    return name.endsWith(QLatin1String(kTemporarySuffix));
}

void AtomicFile::write(const QString& target, const QByteArray& bytes)
{
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    if (!makePrivateFolder(folder))
        fail(QStringLiteral("cannot create the folder %1").arg(folder));
    removeAbandoned(QDir(folder));

    // The process id, the time in microseconds and a random number keep concurrent writers, in
    // this or other processes, from choosing the same name; NewOnly then refuses an existing file
    // instead of writing into it.
    const QString temporary = QStringLiteral("%1.%2-%3-%4%5")
                                  .arg(targetInfo.absoluteFilePath())
                                  .arg(qint64(::getpid()))
                                  .arg(qint64(microsecondsSinceEpoch()))
                                  .arg(QRandomGenerator::global()->generate())
                                  .arg(QLatin1String(kTemporarySuffix));
    QFile file(temporary);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(bytes) == bytes.size() && file.flush();
    // The error text is taken before close(), so the message describes the failed open, write or
    // flush.
    const QString why = file.errorString();
    file.close();
    if (!written) {
        QFile::remove(temporary);
        fail(QStringLiteral("cannot write %1: %2").arg(temporary, why));
    }
    // The temporary file sits in the target's own folder, so std::rename replaces the target in
    // one step and a reader sees either the old file or the new one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        fail(QStringLiteral("cannot move %1 over %2: %3").arg(temporary, target, why));
    }
}

} // namespace tavlo
