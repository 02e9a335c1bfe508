/*
 * Holds one URL's download state; each step and the end overwrite all three values and signal
 * changed.
 */
#include "data/cache/DownloadProgress.h"

namespace tavlo {

void DownloadProgress::advance(qint64 received, qint64 total)
{
    m_downloading = true;
    m_received = received;
    m_total = total > 0 ? total : -1;
    emit changed();
}

void DownloadProgress::finish()
{
    m_downloading = false;
    m_received = 0;
    m_total = -1;
    emit changed();
}

} // namespace tavlo
