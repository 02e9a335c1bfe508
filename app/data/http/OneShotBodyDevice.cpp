/*
 * Serves a fixed byte array as a read-only sequential device whose position only moves forward.
 */
#include "data/http/OneShotBodyDevice.h"

#include <cstring>

namespace tavlo {

OneShotBodyDevice::OneShotBodyDevice(QByteArray body, QObject* parent)
    : QIODevice(parent)
    , m_body(std::move(body))
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBodyDevice::bytesAvailable() const
{
    // Adds the bytes QIODevice has already buffered to those still unread in the body.
    return m_body.size() - m_position + QIODevice::bytesAvailable();
}

qint64 OneShotBodyDevice::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_body.size() - m_position);
    if (count <= 0)
        return m_position < m_body.size() ? 0 : -1;
    std::memcpy(data, m_body.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}

qint64 OneShotBodyDevice::writeData(const char*, qint64)
{
    return -1;
}

} // namespace tavlo
