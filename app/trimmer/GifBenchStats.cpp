/*
 * Measures one GIF's wall time and resident memory from construction until finish, alongside stage
 * durations that callers set directly, and formats them all as one log line. finish must run
 * before summary; until then the elapsed time and end memory read 0.
 */
#include "trimmer/GifBenchStats.h"

#include <QFile>

#include <unistd.h>

namespace tavlo {

GifBenchStats::GifBenchStats()
    : m_residentAtStart(residentBytes())
{
    m_clock.start();
}

void GifBenchStats::finish()
{
    m_elapsedMs = m_clock.elapsed();
    m_residentAtEnd = residentBytes();
}

qint64 GifBenchStats::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field of statm counts resident pages, so it is multiplied by the page size. A
    // page count that fails to parse gives 0.
    return fields[1].toLongLong() * sysconf(_SC_PAGESIZE);
}

QString GifBenchStats::summary() const
{
    return QStringLiteral("GIF made in %1 ms (extract %2, decode %3, palette %4, lossy %5, encode %6); "
                          "resident %7 MB -> %8 MB")
        .arg(m_elapsedMs)
        .arg(extractMs)
        .arg(decodeMs)
        .arg(paletteMs)
        .arg(lossyMs)
        .arg(encodeMs)
        .arg(m_residentAtStart / 1048576)
        .arg(m_residentAtEnd / 1048576);
}

} // namespace tavlo
