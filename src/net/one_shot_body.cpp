/*
 * Serves the bytes front to back: each read copies from the offset m_read and then advances it.
 */
#include "net/one_shot_body.h"

#include <algorithm>
#include <cstring>

OneShotBody::OneShotBody(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    return m_bytes.size() - m_read + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    // With 10 bytes and m_read at 8, a request for 4 copies 2.
    const qint64 count = std::min(maxSize, m_bytes.size() - m_read);
    std::memcpy(data, m_bytes.constData() + m_read, static_cast<size_t>(count));
    m_read += count;
    return count;
}
