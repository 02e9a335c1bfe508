/*
 * report() adds a path it has not yet seen under the mutex and queues reported() to this object's
 * thread, where takeUntold() moves the pending paths into the told set and hands them over.
 */
#include "data/boxes/DamagedFiles.h"

namespace tavlo {

void DamagedFiles::report(const QString& path)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (m_told.contains(path) || m_untold.contains(path))
            return;
        m_untold.append(path);
    }
    QMetaObject::invokeMethod(this, &DamagedFiles::reported, Qt::QueuedConnection);
}

QStringList DamagedFiles::takeUntold()
{
    const QMutexLocker lock(&m_mutex);
    for (const QString& path : std::as_const(m_untold))
        m_told.insert(path);
    return std::exchange(m_untold, {});
}

} // namespace tavlo
