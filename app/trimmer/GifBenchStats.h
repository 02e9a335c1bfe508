#pragma once

#include <QElapsedTimer>
#include <QString>

namespace tavlo {

// Diagnostics of one GIF: time and resident memory at its start and end,
// and the stage durations, for the log only.
class GifBenchStats {
public:
    GifBenchStats();

    void finish();
    // Resident set size of this process in bytes, 0 where unknown.
    static qint64 residentBytes();

    qint64 elapsedMs() const { return m_elapsedMs; }
    qint64 residentAtStart() const { return m_residentAtStart; }
    qint64 residentAtEnd() const { return m_residentAtEnd; }
    qint64 extractMs = 0;
    qint64 decodeMs = 0;
    qint64 paletteMs = 0;
    qint64 lossyMs = 0;
    qint64 encodeMs = 0;

    QString summary() const;

private:
    QElapsedTimer m_clock;
    qint64 m_elapsedMs = 0;
    qint64 m_residentAtStart = 0;
    qint64 m_residentAtEnd = 0;
};

} // namespace tavlo
