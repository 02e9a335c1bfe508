#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tavlo {

// The database files of this process that were found damaged and replaced by
// what could still be read of them, reported from the storage threads as it
// happens, so that the user hears of each once. Lives on the thread that
// takes the reports.
class DamagedFiles : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Any thread. A file reported again before it was taken counts once.
    void report(const QString& path);
    // The files reported since the last call, each once for the process.
    QStringList takeUntold();

signals:
    // Queued to this object's thread after each report.
    void reported();

private:
    QMutex m_mutex;
    QStringList m_untold;
    QSet<QString> m_told;
};

} // namespace tavlo
